#pragma once
#include <string>

#include "vtl/InfoManager.h"

namespace vtl {

// "ConfigInfo": the host's configuration. Every key that is not set answers
// the caller's default.
class ConfigInfo : public Info {
public:
    virtual bool getBool(const std::string& key, bool def) = 0;
    virtual std::wstring getString(const std::string& key, const std::wstring& def = L"") = 0;
    // The animation switch of the table.
    virtual bool isAnimationOn() = 0;
    // The game sound switch.
    virtual bool isSoundOn() = 0;
    virtual void setSoundOn(bool on) = 0;
};

}  // namespace vtl
