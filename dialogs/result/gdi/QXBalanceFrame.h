#pragma once
#include <wx/bitmap.h>

#include "dialogs/result/window/QXBalanceFrameBase.h"

class QXBalancePanel;
class wxMouseEvent;

// The older, drawn form of the hand's result window. The module opens the
// movie form; this one serves a layout that names its panel. Its shape is
// cut from the result background; a double click on the top strip takes the
// shape off or puts it back.
class QXBalanceFrame : public QXBalanceFrameBase {
public:
    static wxPoint offsetFromParent() { return wxPoint(233, 130); }

    QXBalanceFrame(wxWindow* parent, GameOverRecord* gameOver);

    bool isShaped() const { return shaped_; }
    // The panel inside it, when it has one.
    QXBalancePanel* findPanel() const;

private:
    wxPoint parentOffset() const override { return offsetFromParent(); }
    // The record goes to the fan window, which starts presenting it.
    void beforeShowing() override;
    void applyShape();
    void OnDoubleClick(wxMouseEvent& event);

    wxBitmap background_;
    bool shaped_ = false;

    // Known to the toolkit's class registry, without a way to make one.
    wxDECLARE_CLASS(QXBalanceFrame);
    wxDECLARE_EVENT_TABLE();
};
