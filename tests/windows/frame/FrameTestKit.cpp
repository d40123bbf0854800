/*
 * Sets up the toolkit, a test host and a client with a graphical view, and takes them down again.
 * The layouts are loaded once per process, through a throwaway view. The fixture then joins a new
 * view to a client already in the requested state, and settle runs the toolkit's queued work
 * between steps.
 */
#include "FrameTestKit.h"

#include <wx/app.h>
#include <wx/image.h>

#include "table/loading/ResourceWait.h"
#include "vtl/Event.h"
#include "vtl/LobbyRequest.h"
#include "windows/frame/QXMahjongFrame.h"

namespace frametest {

void loadLayouts() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    wxInitAllImageHandlers();
    if (GameClientView::areResourcesLoaded()) return;
    // The first view of the process loads the layouts, as in the module.
    windowstest::WindowsHost host;
    host.folders.setFolder("mahjong", windowstest::builtResources());
    setResourceWaitSleeper([](int) {});
    // Building the view is what loads the layouts; it needs the host above alive and is not kept.
    delete new TestView;
    setResourceWaitSleeper(nullptr);
}

TableWindowFixture::TableWindowFixture(int32_t kind, int32_t state, const ClientMaker& make) {
    // loadLayouts, run earlier by a member initializer, may have cleared the sleeper, so it is set
    // again for the fixture's lifetime.
    setResourceWaitSleeper([](int) {});
    host.folders.setFolder("mahjong", windowstest::builtResources());
    session = fakes::makeSession(kind, state);
    const std::vector<int32_t> states = {0, 1, 16, 18, 20, 33, 49};
    client = make ? make(session.get()) : SafePtr<GameClient>(new fakes::TestClient(nullptr, session.get(), states));
    client->changeState(state);
    view = new TestView;
    client->addView(view);
}

TableWindowFixture::~TableWindowFixture() {
    client->removeView(view);
    delete view;
    // Windows destroyed with the view are deleted at idle time, so this runs while the host still
    // exists.
    settle();
    setResourceWaitSleeper(nullptr);
}

QXMahjongFrame* TableWindowFixture::showFrame() {
    view->showMahjongFrame(true);
    settle();
    return view->getMahjongFrame();
}

std::vector<std::pair<int32_t, intptr_t>> TableWindowFixture::mahjongRequests() const {
    std::vector<std::pair<int32_t, intptr_t>> out;
    for (const auto& event : host.dispatcher.posted) {
        auto* notify = dynamic_cast<vtl::ClientObjNotifyEvent*>(event.get());
        auto* request = dynamic_cast<LobbyRequest*>(event->getPayload());
        if (notify && request && notify->getTarget() == "mahjong" && notify->getFlag())
            out.emplace_back(request->getCode(), request->getValue());
    }
    return out;
}

intptr_t TableWindowFixture::viewValue() const {
    // The cast to View comes first because a base can sit at another address than the whole
    // object.
    return reinterpret_cast<intptr_t>(static_cast<vtl::View*>(view));
}

void TableWindowFixture::settle() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

}  // namespace frametest
