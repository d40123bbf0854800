/*
 * Joins a configured site to a path after checking that the setting is a bare scheme and host.
 * siteAddress reads the setting, isPlainSite judges it, and a refusal yields an empty address with
 * a log line.
 */
#include "dialogs/common/WebSite.h"

#include <cwctype>

#include "session/core/HostServices.h"
#include "vtl/ConfigInfo.h"
#include "vtl/Log.h"

namespace {

bool startsWithScheme(const std::wstring& site, const std::wstring& scheme) {
    // Something must follow the scheme, which guarantees isPlainSite a first host character to
    // look at.
    if (site.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (static_cast<wchar_t>(std::towlower(site[i])) != scheme[i]) return false;
    return true;
}

// Letters, digits and the punctuation of a host name, an IPv6 literal or
// a port.
bool isHostCharacter(wchar_t c) {
    // Tested first because iswalnum may accept letters beyond ASCII, depending on the locale.
    if (c > 0x7F) return false;
    return std::iswalnum(c) || c == L'.' || c == L'-' || c == L':' || c == L'[' || c == L']';
}

std::wstring withoutClosingSlash(const std::wstring& site) {
    return !site.empty() && site.back() == L'/' ? site.substr(0, site.size() - 1) : site;
}

}  // namespace

bool isPlainSite(const std::wstring& setting) {
    const std::wstring site = withoutClosingSlash(setting);
    size_t hostStart = 0;
    if (startsWithScheme(site, L"https://"))
        hostStart = 8;
    else if (startsWithScheme(site, L"http://"))
        hostStart = 7;
    else
        return false;
    for (size_t i = hostStart; i < site.size(); ++i)
        if (!isHostCharacter(site[i])) return false;
    return site[hostStart] != L':';
}

std::wstring siteAddress(const char* siteKey, const std::wstring& pathAndQuery) {
    vtl::ConfigInfo* config = hostConfigInfo();
    const std::wstring site = config ? config->getString(siteKey, L"") : std::wstring();
    if (!isPlainSite(site)) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!No web address for " << pathAndQuery << ": the setting \"" << siteKey
                               << "\" is " << (site.empty() ? "not set" : "not a plain site address");
        return std::wstring();
    }
    return withoutClosingSlash(site) + pathAndQuery;
}
