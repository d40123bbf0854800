#pragma once
#include <string>

// Addresses on the service's web sites, whose base addresses are settings
// of the host's configuration.
//
// A setting holds the site's scheme and host only: "https://name" or
// "http://name:port", optionally with a closing "/". Anything else (a path,
// a query, blanks, another scheme) is not taken: the address would be opened
// by the desktop's browser or handed to a movie.

// Configuration keys of the sites.
inline constexpr const char* kWebSiteKey = "WebSite";              // the service's own site
inline constexpr const char* kAdvertSiteKey = "AdvertSite";        // the advertising site
inline constexpr const char* kPlayerSiteKey = "PlayerDownloadSite";  // the movie player's maker

// True for a setting of the form above.
bool isPlainSite(const std::wstring& site);

// The site of the key followed by the path and query ("/a/b?c=1"); empty,
// with a warning in the log, when the setting is missing or not plain.
std::wstring siteAddress(const char* siteKey, const std::wstring& pathAndQuery);
