#pragma once
#include "dialogs/register/RegisterFrameBase.h"
#include "dialogs/register/RegisterPanelBase.h"

class wxPaintEvent;

// The panel of the tournament registration window: the movie is told the
// tournament ("SetTourTypeInfo") and answers with the registration or the
// rebuy; above it the heading tells registration from rebuy.
class QXTournamentRegisterPanel : public QXRegisterPanelBase {
public:
    static constexpr int kPanelId = 14127;
    static constexpr int kCloseButtonId = 8901;
    static constexpr int kRegistrationHeading = 712;
    static constexpr int kRebuyHeading = 705;

    QXTournamentRegisterPanel();
    QXTournamentRegisterPanel(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                              long style);

    // "SetTourTypeInfo" when the client's state offers a form; the heading
    // stays as it was otherwise.
    void refresh() override;

protected:
    RegisterOutcome onExit(GameClient* client) override { return tourExit(client); }
    RegisterOutcome onRegister(GameClient* client, const std::vector<std::wstring>& arguments) override {
        return tourRegister(client, arguments);
    }
    void hideWindow(GameClientView& view) override { view.showTournamentRegister(false); }

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(QXTournamentRegisterPanel);
    wxDECLARE_EVENT_TABLE();
};

// The tournament registration window of one seat, made by its view on the
// first show and destroyed with it.
class QXTournamentRegisterFrame : public QXRegisterFrameBase {
public:
    static constexpr const char* kShapeFile = "tournamentregister.bmp";

    QXTournamentRegisterFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& position,
                              const wxSize& size, long style);

    QXTournamentRegisterPanel* getPanel() const { return panel_; }

private:
    QXTournamentRegisterPanel* panel_ = nullptr;
};
