/*
 * Reads the key's text from the host's configuration and parses it into a local first, so the
 * caller's value changes only on success.
 */
#include "console/ConfigNumber.h"

#include <sstream>

#include "session/core/HostServices.h"
#include "vtl/ConfigInfo.h"

bool readConfigNumber(const std::string& key, int32_t& value) {
    vtl::ConfigInfo* config = hostConfigInfo();
    const std::wstring text = config ? config->getString(key, L"") : std::wstring();
    if (text.empty()) return false;
    std::wistringstream stream(text);
    int32_t read = 0;
    if (!(stream >> read)) return false;
    value = read;
    return true;
}
