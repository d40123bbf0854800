#pragma once
#include <cstdint>
#include <string>

#include "vtl/SafeReferenced.h"

// A tournament notice: types 0..255 carry the server's tournament action
// code, 300..308 are the client's own notices.
class TourAction : public vtl::SafeReferenced {
public:
    TourAction(int32_t type, int32_t value) : type_(type), value_(value) {}

    int32_t getType() const { return type_; }
    int32_t getValue() const { return value_; }

    // "TourAction[304]"
    std::string toString() const { return "TourAction[" + std::to_string(type_) + "]"; }

private:
    int32_t type_;
    int32_t value_;
};
