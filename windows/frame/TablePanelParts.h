#pragma once

class GameClientView;
class RightAreaLayout;

// The panels the table panel finds in its layout and wires to the view. Each
// panel class the layout names (title, system, chat, player, ranking)
// derives from one of these; a panel of the layout that does not (a plain
// panel standing in its place) is only hidden.
class AttachablePanel {
public:
    virtual ~AttachablePanel() = default;
    // Wires the panel to the view; the panel registers itself with it.
    virtual void attach(GameClientView* view) = 0;
};

// A panel of the right-hand column, placed through the shared layout.
class RightColumnPanel : public AttachablePanel {
public:
    // Keeps the layout and registers with it (a null layout is ignored).
    virtual void setLayout(RightAreaLayout* layout) = 0;
};
