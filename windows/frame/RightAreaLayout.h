#pragma once
#include <wx/gdicmn.h>

class wxWindow;

// The right-hand column of the table window, shared by the chat, player and
// ranking panels: the ranking or the player panel on top, the chat panel
// below it down to the column's foot. The panels register themselves; the
// layout does not own them.
class RightAreaLayout {
public:
    RightAreaLayout() = default;
    virtual ~RightAreaLayout();
    RightAreaLayout(const RightAreaLayout&) = delete;
    RightAreaLayout& operator=(const RightAreaLayout&) = delete;

    void setSize(const wxSize& size);
    const wxSize& getSize() const { return areaSize_; }
    bool isSizeSet() const { return sizeSet_; }

    void setChatPanel(wxWindow* panel) { chatPanel_ = panel; }
    void setRankPanel(wxWindow* panel) { rankPanel_ = panel; }
    void setPlayerPanel(wxWindow* panel) { playerPanel_ = panel; }
    wxWindow* getChatPanel() const { return chatPanel_; }
    wxWindow* getRankPanel() const { return rankPanel_; }
    wxWindow* getPlayerPanel() const { return playerPanel_; }

    // The ranking panel at r, the chat panel one pixel below it.
    void layoutRankPanel(const wxRect& r);
    // The player panel at r, the chat panel right below it.
    void layout(const wxRect& r);

private:
    // Before setSize nothing is placed: the host's box says so.
    bool checkSizeSet() const;

    wxWindow* chatPanel_ = nullptr;
    wxWindow* rankPanel_ = nullptr;
    wxWindow* playerPanel_ = nullptr;
    wxSize areaSize_;
    bool sizeSet_ = false;
};
