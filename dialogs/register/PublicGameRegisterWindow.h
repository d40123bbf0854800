#pragma once
#include "dialogs/register/RegisterFrameBase.h"
#include "dialogs/register/RegisterPanelBase.h"

class wxPaintEvent;

// The panel of the ring-game buy-in window: the movie is told the game type
// ("SetGameTypeInfo") and answers with the user's decision; above it the
// heading tells buy-in from rebuy.
class QXPublicGameRegisterPanel : public QXRegisterPanelBase {
public:
    static constexpr int kPanelId = 10127;
    static constexpr int kCloseButtonId = 8701;
    static constexpr int kBuyInHeading = 704;
    static constexpr int kRebuyHeading = 705;

    // For the toolkit's class registry: no bitmaps, no movie, no view.
    QXPublicGameRegisterPanel();
    QXPublicGameRegisterPanel(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                              long style);

    // "SetGameTypeInfo" for the client's state, and the heading it leaves.
    void refresh() override;

protected:
    RegisterOutcome onExit(GameClient* client) override { return ringExit(client); }
    RegisterOutcome onRegister(GameClient* client, const std::vector<std::wstring>& arguments) override {
        return ringRegister(client, arguments);
    }
    void hideWindow(GameClientView& view) override { view.showPublicGameRegister(false); }

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(QXPublicGameRegisterPanel);
    wxDECLARE_EVENT_TABLE();
};

// The ring-game buy-in window of one seat, made by its view on the first
// show and destroyed with it.
class QXPublicGameRegisterFrame : public QXRegisterFrameBase {
public:
    static constexpr const char* kShapeFile = "publicgameregister.bmp";

    QXPublicGameRegisterFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& position,
                              const wxSize& size, long style);

    QXPublicGameRegisterPanel* getPanel() const { return panel_; }

private:
    QXPublicGameRegisterPanel* panel_ = nullptr;
};
