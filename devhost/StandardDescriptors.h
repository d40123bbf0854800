#pragma once
// Descriptors 0 to 2 that the caller left closed would be taken by the first
// files the host opens: the report meant for standard output would land in
// host.log among its records. Each closed one is opened on /dev/null before
// anything else is opened.
#include <string>

namespace devhost {

struct StandardDescriptors {
    bool outputClosed = false;  // the report has nowhere to go
};

// False, with why, when a closed one cannot be opened on /dev/null.
bool openClosedStandardDescriptors(StandardDescriptors& found, std::string& why);

}  // namespace devhost
