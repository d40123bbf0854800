/*
 * Joins a fixed path to the site set under a key; the click-through path carries the
 * advertisement's id, so id 12 gives "adv_id=12".
 */
#include "dialogs/adverts/AdvertAddresses.h"

#include "dialogs/common/WebSite.h"
#include "windows/helpers/WindowHelpers.h"

std::wstring advertClickAddress(int advertId) {
    return siteAddress(kAdvertSiteKey,
                       L"/cms/dpages/adv_click.php?adv_id=" + intToWString(advertId) + L"&src=1");
}

std::wstring playerDownloadAddress() {
    return siteAddress(kPlayerSiteKey, L"/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash");
}
