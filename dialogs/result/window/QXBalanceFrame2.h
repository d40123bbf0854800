#pragma once
#include <memory>
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/weakref.h>

#include "dialogs/result/record/BalanceInfo.h"
#include "dialogs/result/window/QXBalanceFrameBase.h"

class GameClient;
class QXBalancePanel2;
class QXMahjongFrame;

// The result window of one finished hand: a borderless frame from the
// layout, holding the result panel with its movie. It is made hidden and
// shows itself when its show timer fires. A seated player's window is a
// child of the table window and goes with it; an observer's has no parent,
// stands on its own and keeps nothing of the view: the game-over record it
// titles itself from is counted.
class QXBalanceFrame2 : public QXBalanceFrameBase {
public:
    static wxPoint offsetFromParent() { return wxPoint(164, 122); }
    // The frame without its layout.
    static constexpr int kFrameId = 10024;
    static wxSize frameSize() { return wxSize(533, 433); }

    // Takes the record over. The client is the view's, in case there is no
    // table window; the table window's own view is asked first.
    QXBalanceFrame2(std::unique_ptr<BalanceInfo> record, GameOverRecord* gameOver,
                    QXMahjongFrame* tableFrame, GameClient* client);
    ~QXBalanceFrame2() override;

    QXBalancePanel2* getPanel() const { return panel_.get(); }
    // The record while no panel has taken it (a window without its layout).
    const BalanceInfo* getUnshownRecord() const { return unshown_.get(); }

private:
    // A window without a movie has no other way to be closed.
    bool canUserClose() const override;
    wxPoint parentOffset() const override { return offsetFromParent(); }
    void createFromLayout(wxWindow* parent);

    std::unique_ptr<BalanceInfo> unshown_;
    wxWeakRef<QXBalancePanel2> panel_;
};

// The window's parent: the table window for a seated player, none for an
// observer, a client without a session or a view without a table window.
wxWindow* resultWindowParent(QXMahjongFrame* tableFrame, GameClient* client);
