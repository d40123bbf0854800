#pragma once
#include <type_traits>  // the toolkit's weak references need it first

#include <wx/weakref.h>
#include <wx/window.h>

#include "session/core/GameClient.h"
#include "vtl/GlobalUI.h"

namespace vtl {
class View;
}

// The answer to "leave the ring game?" asked while the user rests at the
// table. The box may outlive the table: it keeps the client counted, the game
// frame weakly, and the view only by identity, so that an answer after the
// view or client went does nothing.
class RingGameQuitCallback : public vtl::MessageBoxCallback {
public:
    RingGameQuitCallback(GameClient* client, const vtl::View* view, wxWindow* gameFrame)
        : client_(client), view_(view), frame_(gameFrame) {}

    // 1 (the first button) leaves the table while the client still rests;
    // anything else brings the game frame back.
    void onResult(int answer) override;

private:
    SafePtr<GameClient> client_;
    const vtl::View* view_;  // never dereferenced: compared with the client's views
    wxWeakRef<wxWindow> frame_;
};
