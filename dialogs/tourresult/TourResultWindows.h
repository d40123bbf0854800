#pragma once
#include "windows/DialogFactory.h"

// How the tournament seat's view opens the result window of a user whose
// tournament is over: made over the table window with its panel attached,
// not shown yet. Registered with the view's dialogs at load.
class TourResultWindows : public DialogFactory {
public:
    wxWindow* createTourResultFrame(GameClientView& view, wxWindow* parent, int id,
                                    const wxString& title, const wxPoint& position,
                                    const wxSize& size, long style) override;
};
