#pragma once
#include <utility>

// One field of a host record with its getter and setter:
//   VTL_PROPERTY(int32_t, GameTypeID, 0)
// declares getGameTypeID(), setGameTypeID(value) and the member m_GameTypeID.
// The macro leaves the class in its private section.
#define VTL_PROPERTY(Type, Name, ...)                           \
public:                                                         \
    const Type& get##Name() const { return m_##Name; }          \
    void set##Name(Type value) { m_##Name = std::move(value); } \
                                                                \
private:                                                        \
    Type m_##Name{__VA_ARGS__};
