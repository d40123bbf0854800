#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/weakref.h>

#include "vtl/GlobalUI.h"

class QXMahjongFrame;

// The answer to the table window's "leave the table?" box. The host keeps it
// until the user answers; by then the frame may be gone, so it is held
// weakly and a late answer does nothing.
class CloseTableCommand : public vtl::MessageBoxCallback {
public:
    explicit CloseTableCommand(QXMahjongFrame* frame);
    ~CloseTableCommand() override;

    // 1 (the first button) asks the game manager to close the table.
    void onResult(int answer) override;

private:
    wxWeakRef<QXMahjongFrame> frame_;
};
