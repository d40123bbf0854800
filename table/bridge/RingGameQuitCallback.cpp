/*
 * Acts on the answer to the quit box, which may come after the table has gone or the client's
 * state has changed.
 */
#include "table/bridge/RingGameQuitCallback.h"

#include "session/core/StateIds.h"
#include "session/ring/PGS_RingGameRest.h"
#include "vtl/Log.h"

void RingGameQuitCallback::onResult(int answer) {
    if (!client_ || !view_ || !client_->hasView(view_)) {
        VTL_LOG(vtl::kLogInfo) << "The ring game quit answer " << answer << " came after its table went";
        return;
    }
    // Looked up at answer time, since the client may have left the rest while the box was open;
    // answer 1 then only shows the frame.
    auto* rest = client_->getStateId() == STATE_RING_GAME_REST
                     ? dynamic_cast<PGS_RingGameRest*>(client_->getCurrentState())
                     : nullptr;
    if (answer == 1 && rest) {
        rest->leaveTable();
        return;
    }
    // The weak reference gives null once the window is destroyed.
    if (wxWindow* frame = frame_.get()) frame->Show(true);
}
