/*
 * Asks each view of the client that also implements OpeningScriptView, and stops at the first one
 * that is playing.
 */
#include "session/core/OpeningScript.h"

#include "session/core/GameClient.h"

bool isOpeningScriptRunning(const GameClient& client) {
    for (const vtl::View* view : client.getViews()) {
        const auto* scripted = dynamic_cast<const OpeningScriptView*>(view);
        if (scripted && scripted->isOpeningScriptRunning()) return true;
    }
    return false;
}
