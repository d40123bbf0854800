#include "FakeGameView.h"

#include <wx/cursor.h>
#include <wx/event.h>

#include "table/script/Script.h"

namespace tabletest {

namespace {

// Stands for a running script: a script of no kind, with no steps, so that
// whatever asks the table's script more than whether there is one gets a
// real answer.
class IdleScript : public Script {
public:
    IdleScript() : Script(nullptr, 0) {}

protected:
    void build(Timeline&) override {}
};

Script* runningScript() {
    static IdleScript script;
    return &script;
}

}  // namespace

FakeGameView::~FakeGameView() { show(nullptr); }

void FakeGameView::show(GameClient* client) {
    if (client_) client_->removeView(this);
    client_ = client;
    if (client_) client_->addView(this);
}

GameModel* FakeGameView::getGameModel() { return client_ ? client_->getGameModel().get() : nullptr; }

SessionInfo* FakeGameView::getSessionInfo() { return client_ ? client_->getSessionInfo().get() : nullptr; }

GameOverRecord* FakeGameView::getGameOverRecord() {
    return client_ ? client_->getGameOverRecord().get() : nullptr;
}

void FakeGameView::onTableSetCursor(wxSetCursorEvent& event) {
    ++cursorRequests;
    event.SetCursor(wxCursor(wxCURSOR_WAIT));
}

void FakeGameView::runScript(bool running) {
    script = running ? runningScript() : nullptr;
}

}  // namespace tabletest
