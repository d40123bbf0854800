/*
 * Records what a view asks for and gives back answers that a test chose beforehand. A FakeDialogs
 * registers itself as a dialog factory while it lives, so a request for a window reaches its
 * create methods, which go through one helper that logs the arguments and may build a plain frame.
 * The ting option window reads its flags from the FakeDialogs that made it, so the two share one
 * state.
 */
#include "ViewFakes.h"

#include <wx/frame.h>

#include "model/ChatAction.h"

namespace windowstest {

void FakeTableWindow::showChat(const ChatAction& action, GameClient*) {
    chats.push_back(action.getText());
}

// Holds a reference to its owner, so a flag a test changes after the window was made shows at the
// next read, and clearFlags() resets the owner's fields for the test to see.
class FakeDialogs::TingWindow : public TingOptionWindow {
public:
    TingWindow(FakeDialogs& owner, wxWindow* window) : owner_(owner), window_(window) {}
    wxWindow* getWindow() override { return window_; }
    bool getAutoGang() const override { return owner_.autoGang; }
    bool getZiMoOnly() const override { return owner_.ziMoOnly; }
    void clearFlags() override { owner_.autoGang = owner_.ziMoOnly = false; }

private:
    FakeDialogs& owner_;
    wxWindow* window_;
};

FakeDialogs::FakeDialogs(bool makeWindows) : makeWindows_(makeWindows) { addDialogFactory(this); }

FakeDialogs::~FakeDialogs() { removeDialogFactory(this); }

// The request is logged before the choice to build, so `made` grows even when makeWindows_ is
// false and the result is null.
wxWindow* FakeDialogs::makeFrame(const std::string& what, wxWindow* parent, int id,
                                 const wxString& title, const wxPoint& position,
                                 const wxSize& size, long style) {
    made.push_back({what, parent, id, title, position, size, style});
    return makeWindows_ ? new wxFrame(parent, id, title, position, size, style) : nullptr;
}

wxWindow* FakeDialogs::createPublicGameRegisterFrame(GameClientView&, wxWindow* parent, int id,
                                                     const wxString& title, const wxPoint& position,
                                                     const wxSize& size, long style) {
    return makeFrame("ring buy-in", parent, id, title, position, size, style);
}

wxWindow* FakeDialogs::createTournamentRegisterFrame(GameClientView&, wxWindow* parent, int id,
                                                     const wxString& title, const wxPoint& position,
                                                     const wxSize& size, long style) {
    return makeFrame("tournament buy-in", parent, id, title, position, size, style);
}

TingOptionWindow* FakeDialogs::createTingOptionFrame(GameClientView&, wxWindow* parent, int id,
                                                     const wxString& title, const wxPoint& position,
                                                     const wxSize& size, long style) {
    wxWindow* window = makeFrame("ting option", parent, id, title, position, size, style);
    // Without a frame there is nothing to wrap: the caller gets null, though the request is
    // already in `made`.
    if (!window) return nullptr;
    tingWindows_.emplace_back(new TingWindow(*this, window));
    return tingWindows_.back().get();
}

bool FakeDialogs::showBalance(GameClientView&, SessionInfo* session, GameOverRecord* record) {
    balances.push_back({session, record});
    return true;
}

}  // namespace windowstest
