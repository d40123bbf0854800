#pragma once
// A "mahjong" folder whose string table holds "T<id>" for every id the views
// and the composer use, with the placeholders kept, so that a test reads
// which texts were put together; and the info manager without the network
// information (or other infos), to see what depends on them.
#include <ctime>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "ScopedVariable.h"
#include "WindowsTestHost.h"
#include "vtl/InfoManager.h"

namespace windowstest {

// "T<id>" for the plain ids; the texts with placeholders as written here.
std::string viewTestStrings();
// "<id>\tT<id>" lines for every id of the ranges, both ends included.
std::string plainTestStrings(std::initializer_list<std::pair<int, int>> ranges);

// A module folder "mahjong" with viewTestStrings(), installed on the host;
// or, given a folder, that folder instead.
class ViewTexts {
public:
    explicit ViewTexts(ModuleFolders& folders, const std::string& instead = std::string());

private:
    TempFolder folder_;
};

// Stands in front of the installed info manager while it lives: the infos
// set here answer instead of the base's (null: none at all).
class InfoOverride : public vtl::InfoManager {
public:
    InfoOverride();
    ~InfoOverride() override;
    void set(const std::string& name, vtl::Info* info) { overrides_[name] = info; }
    vtl::Info* getInfo(const std::string& name, int flag) override;

private:
    vtl::InfoManager* base_;
    std::map<std::string, vtl::Info*> overrides_;
};

// Local time is fixed at 8 hours east of UTC while this lives.
class FixedTimeZone {
private:
    ScopedVariable zone_{"TZ", "UTC-8", tzset};
};

}  // namespace windowstest
