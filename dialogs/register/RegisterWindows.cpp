// The buy-in windows the game client views open through the dialog factory.
#include "dialogs/register/PublicGameRegisterWindow.h"
#include "dialogs/register/TournamentRegisterWindow.h"
#include "vtl/Display.h"
#include "windows/DialogFactory.h"

namespace {

// Answers the factory's requests for buy-in windows. Both create methods first ask
// vtl::windowsAllowed and return null when it refuses, so a caller must be ready for null;
// otherwise the new frame goes through made().
class RegisterWindows : public DialogFactory {
public:
    wxWindow* createPublicGameRegisterFrame(GameClientView& view, wxWindow* parent, int id,
                                            const wxString& title, const wxPoint& position,
                                            const wxSize& size, long style) override {
        if (!vtl::windowsAllowed("ring-game buy-in window")) return nullptr;
        return made(new QXPublicGameRegisterFrame(parent, id, title, position, size, style), view);
    }
    wxWindow* createTournamentRegisterFrame(GameClientView& view, wxWindow* parent, int id,
                                            const wxString& title, const wxPoint& position,
                                            const wxSize& size, long style) override {
        if (!vtl::windowsAllowed("tournament buy-in window")) return nullptr;
        return made(new QXTournamentRegisterFrame(parent, id, title, position, size, style), view);
    }

private:
    // The frame constructors receive no view, so nothing in them may count on one; it is attached
    // here, before the caller gets the window.
    static wxWindow* made(QXRegisterFrameBase* frame, GameClientView& view) {
        frame->setView(&view);
        return frame;
    }
};

RegisterWindows g_registerWindows;
// Must stay below g_registerWindows: objects of one source file are constructed in order of
// definition and destroyed in reverse, so the factory outlives its registration.
const DialogFactoryRegistration g_registration(&g_registerWindows);

}  // namespace
