/*
 * Opens addresses through the installed browser object, or the toolkit's launcher when none is
 * set.
 */
#include "dialogs/common/WebBrowser.h"

#include <wx/utils.h>

#include "vtl/Log.h"

namespace {

class ToolkitBrowser : public WebBrowser {
public:
    bool open(const std::wstring& address) override { return wxLaunchDefaultBrowser(wxString(address)); }
};

ToolkitBrowser g_toolkitBrowser;
WebBrowser* g_browser = nullptr;

}  // namespace

void setWebBrowser(WebBrowser* browser) { g_browser = browser; }

WebBrowser& webBrowser() { return g_browser ? *g_browser : g_toolkitBrowser; }

void openInBrowser(const std::wstring& address) {
    if (address.empty()) return;
    // A failed launch is only logged; the caller gets no result to act on.
    if (!webBrowser().open(address)) VTL_LOG(vtl::kLogInfo) << "Warning!!!The browser did not open " << address;
}
