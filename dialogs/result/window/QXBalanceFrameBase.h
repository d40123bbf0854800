#pragma once
#include <wx/frame.h>

#include "model/GameOverRecord.h"
#include "vtl/Timer.h"
#include "windows/helpers/StripDrag.h"

class wxActivateEvent;
class wxCloseEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxShowEvent;

// What the hand's result frames share: they are made hidden and show
// themselves when their show timer fires (bringing a minimised parent back
// first), are titled from the hand's game-over record, which they keep
// counted, stand at an offset from their parent, are dragged by the strip
// along their top, stay open on a close request from the system menu or
// the keyboard (their own buttons close them), and let the host's sound
// service hear when they are activated.
class QXBalanceFrameBase : public wxFrame {
public:
    static constexpr int kShowTimerId = 3;
    // The drag strip, in client coordinates.
    static wxRect dragStrip() { return wxRect(0, 0, 380, 30); }

    ~QXBalanceFrameBase() override;
    bool Destroy() override;

    // Once: the frame shows itself after that many seconds.
    void startShowTimer(int seconds);
    const vtl::Timer& getShowTimer() const { return showTimer_; }
    GameOverRecord* getGameOverRecord() const { return gameOver_.get(); }

protected:
    explicit QXBalanceFrameBase(GameOverRecord* gameOver);

    // True lets a close request through: for a frame that has nothing else
    // to close it by.
    virtual bool canUserClose() const { return false; }
    // Where the frame stands relative to its parent when it is shown.
    virtual wxPoint parentOffset() const = 0;
    // Just before the timer shows the frame.
    virtual void beforeShowing() {}

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnShow(wxShowEvent& event);
    void OnTimer();

private:
    GameOverRecordPtr gameOver_;
    vtl::Timer showTimer_;
    bool timerStarted_ = false;
    StripDrag drag_;

    wxDECLARE_EVENT_TABLE();
};
