#pragma once
// A "mahjong" folder whose string table holds "T<id>" for every id the views
// and the composer use, with the placeholders kept, so that a test reads
// which texts were put together; and the info manager without the network
// information, to see what depends on it.
#include <string>

#include "WindowsTestHost.h"
#include "vtl/InfoManager.h"

namespace windowstest {

// "T<id>" for the plain ids; the texts with placeholders as written here.
std::string viewTestStrings();

// A module folder "mahjong" with viewTestStrings(), installed on the host.
class ViewTexts {
public:
    explicit ViewTexts(ModuleFolders& folders);

private:
    TempFolder folder_;
};

// The installed info manager answers no "NetInfo" while this lives.
class WithoutNetInfo : public vtl::InfoManager {
public:
    WithoutNetInfo();
    ~WithoutNetInfo() override;
    vtl::Info* getInfo(const std::string& name, int flag) override;

private:
    vtl::InfoManager* base_;
};

// Local time is fixed at 8 hours east of UTC while this lives.
class FixedTimeZone {
public:
    FixedTimeZone();
    ~FixedTimeZone();

private:
    std::string saved_;
    bool had_;
};

}  // namespace windowstest
