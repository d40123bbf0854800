#pragma once
#include <cstdint>
#include <type_traits>  // wx/weakref.h needs it first

#include <wx/weakref.h>
#include <wx/window.h>

#include "windows/view/PlayerViews.h"

class TourAction;

// A notice with two flags for a box of its own.
struct TournamentNoticeFlags {
    uint8_t first = 0;
    uint8_t second = 0;
};

// A seat in a tournament. On every update the table window and the
// tournament buy-in window follow the client's state; the tournament's
// notices become lines of the title movie, boxes, the ranking the rank-info
// movie follows and, every one of them, a system line.
class TourPlayerView : public PlayerView {
public:
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    // Why the session ended; the tournament result window when the user's
    // tournament is over.
    void onStateChanged(int32_t currentId, int32_t previousId) override;

    // One notice of the client (null: nothing).
    void updateTournamentInfo(TourAction* notice);
    // The rank-info movie follows the session's tournament.
    void followTournament();
    // A box by the notice's two flags.
    void showTournamentNotice(const TournamentNoticeFlags& notice);

    // The tournament result window once the user's tournament is over; a
    // child of the table window, which destroys it (the view then forgets it).
    wxWindow* getTourResultFrame() const { return tourResultFrame_.get(); }
    void setTourResultFrame(wxWindow* frame) { tourResultFrame_ = frame; }

private:
    void showWindows(GameClient& client);
    // The steps before the user's next table: the final place and the final table.
    void followStanding(GameClient& client, uint32_t flags);
    void showTitleInfo(const std::wstring& text);
    void showRebuyOffer();
    void showRebuyTime();
    void showRegistration();
    void showRefusal(int32_t errorCode);
    void showUnregistration();
    void showFinalTable();
    void writeSystemLine(TourAction* notice);

    wxWeakRef<wxWindow> tourResultFrame_;
};
