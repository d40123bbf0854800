#pragma once
#include <wx/frame.h>

class wxActivateEvent;
class wxCloseEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;

// What the hand's result frames share: they are dragged by the strip along
// their top, a close request from the system menu or the keyboard leaves
// them open (their movie's buttons close them), and the host's sound
// service hears when they are activated.
class QXBalanceFrameBase : public wxFrame {
public:
    // The drag strip, in client coordinates.
    static wxRect dragStrip() { return wxRect(0, 0, 380, 30); }
    ~QXBalanceFrameBase() override;

protected:
    QXBalanceFrameBase() = default;

    // True lets a close request through: for a frame that has nothing else
    // to close it by.
    virtual bool canUserClose() const { return false; }

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);

private:
    wxPoint dragOffset_;

    wxDECLARE_EVENT_TABLE();
};
