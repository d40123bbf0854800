// How the view makes its ting option window, registered with the view's
// dialogs at load.
#include "dialogs/tingoption/QXTingOptionFrame.h"
#include "vtl/Display.h"

namespace {

class TingOptionWindows : public DialogFactory {
public:
    TingOptionWindow* createTingOptionFrame(GameClientView&, wxWindow* parent, int id,
                                            const wxString& title, const wxPoint& position,
                                            const wxSize& size, long style) override {
        if (!vtl::windowsAllowed("ting option window")) return nullptr;
        return new QXTingOptionFrame(parent, id, title, position, size, style);
    }
};

TingOptionWindows g_tingOptionWindows;
const DialogFactoryRegistration g_registration(&g_tingOptionWindows);

}  // namespace
