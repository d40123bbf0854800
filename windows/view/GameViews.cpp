// The game manager makes the graphical views of its clients through the
// factory registered here at load.
#include "session/core/ViewFactory.h"
#include "vtl/ActiveSession.h"
#include "windows/view/ObserverViews.h"
#include "windows/view/PlayerViews.h"
#include "windows/view/TourPlayerView.h"

namespace {

class WindowsViewFactory : public GameViewFactory {
public:
    // Each call makes a new view and hands out the raw pointer, keeping none; a kind outside the
    // four seat and observer cases yields null.
    vtl::View* createGameView(int32_t sessionKind) override {
        switch (sessionKind) {
        case vtl::ActiveSession::RingSeat: return new RingPlayerView;
        case vtl::ActiveSession::TournamentSeat: return new TourPlayerView;
        case vtl::ActiveSession::RingObserver: return new RingObserverView;
        case vtl::ActiveSession::TournamentObserver: return new TourObserverView;
        default: return nullptr;
        }
    }
};

struct Registration {
    // The member factory is already built when this body runs, so the address handed out is that
    // of a live object.
    Registration() { setGameViewFactory(&factory); }
    ~Registration() {
        // A factory set by someone else meanwhile stays in place; ours is withdrawn before the
        // member is destroyed.
        if (getGameViewFactory() == &factory) setGameViewFactory(nullptr);
    }
    WindowsViewFactory factory;
};

Registration g_registration;

}  // namespace
