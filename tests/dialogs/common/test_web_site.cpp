// The web addresses the windows open or hand to movies: a site set in the
// host's configuration, taken only in its plain form.
#include <gtest/gtest.h>

#include <string>

#include "WindowsTestHost.h"
#include "dialogs/adverts/AdvertAddresses.h"
#include "dialogs/common/WebSite.h"
#include "vtl/Log.h"

namespace {

// A setting's text and whether isPlainSite should accept it.
struct SiteCase {
    const wchar_t* setting;
    bool plain;
};

TEST(WebSite, OnlyASchemeAndAHostAreTakenAsASite) {
    const SiteCase cases[] = {
        {L"https://www.example.com", true},   {L"http://ads.example.com:8080", true},
        {L"HTTPS://Example.COM/", true},      {L"http://[::1]:8000", true},
        {L"", false},                         {L"https://", false},
        {L"https:///", false},                {L"https://:80", false},
        {L"ftp://example.com", false},        {L"file:///etc/passwd", false},
        {L"www.example.com", false},          {L"https://example.com/path", false},
        {L"https://example.com?x=1", false},  {L"https://exa mple.com", false},
        {L"https://example.com\n", false},    {L"https://ex\u00e4mple.com", false},
        {L"javascript://alert(1)", false},    {L"https://example.com//", false},
    };
    for (const SiteCase& c : cases) EXPECT_EQ(c.plain, isPlainSite(c.setting)) << c.setting;
}

class SiteAddressTest : public ::testing::Test {
protected:
    // Writes straight into the fake host's configuration; a key no test has set stays absent,
    // which is a case of its own below.
    void set(const char* key, const wchar_t* site) { host.infos.config.strings[key] = site; }
    windowstest::WindowsHost host;
    vtl::LogCapture log;
};

TEST_F(SiteAddressTest, ThePathFollowsTheSiteWithoutADoubleSlash) {
    set(kWebSiteKey, L"https://www.example.com/");
    // The site's closing slash and the path's leading one become a single slash.
    EXPECT_EQ(L"https://www.example.com/flex/x.swf", siteAddress(kWebSiteKey, L"/flex/x.swf"));
    set(kWebSiteKey, L"http://www.example.com");
    EXPECT_EQ(L"http://www.example.com/flex/x.swf", siteAddress(kWebSiteKey, L"/flex/x.swf"));
    EXPECT_FALSE(log.contains("Warning!!!")) << log.text();
}

TEST_F(SiteAddressTest, AMissingOrUnsafeSiteGivesNoAddressAndAWarning) {
    // Nothing has been set yet, so this is the absent key, not an empty or bad value.
    EXPECT_EQ(L"", siteAddress(kWebSiteKey, L"/flex/x.swf"));
    EXPECT_TRUE(log.contains("Warning!!!No web address for /flex/x.swf: the setting \"WebSite\" is not set"))
        << log.text();
    // Without this the first warning would still be in the captured text for the second case.
    log.clear();
    set(kWebSiteKey, L"https://evil.example.com/\"; rm -rf /");
    // A bad setting is refused whole, not cut back to the host at its front.
    EXPECT_EQ(L"", siteAddress(kWebSiteKey, L"/flex/x.swf"));
    EXPECT_TRUE(log.contains("is not a plain site address")) << log.text();
}

TEST_F(SiteAddressTest, TheAdvertisingAddressesComeFromTheirOwnSites) {
    set(kAdvertSiteKey, L"https://ads.example.com");
    set(kPlayerSiteKey, L"http://player.example.com");
    // The id is written in decimal with its sign, so -7 arrives as adv_id=-7.
    EXPECT_EQ(L"https://ads.example.com/cms/dpages/adv_click.php?adv_id=42&src=1", advertClickAddress(42));
    EXPECT_EQ(L"https://ads.example.com/cms/dpages/adv_click.php?adv_id=-7&src=1", advertClickAddress(-7));
    EXPECT_EQ(L"http://player.example.com/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash",
              playerDownloadAddress());
    host.infos.config.strings.erase(kAdvertSiteKey);
    // The address is worked out anew on each call, and the player site, still set, does not stand
    // in for the erased one.
    EXPECT_EQ(L"", advertClickAddress(42));
}

}  // namespace
