#pragma once
// Stand-ins for what the game client view reaches inside its table window
// and through the dialog factory, each recording what the view asked of it.
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "table/ITableWindow.h"
#include "vtl/FlashStandIn.h"
#include "windows/DialogFactory.h"
#include "windows/view/AutoPlayEngine.h"
#include "windows/view/ViewLinks.h"

class wxFrame;
class wxWindow;

namespace windowstest {

// The table as the view reaches it; the foreground movie is a stand-in.
class FakeTableWindow : public ITableWindow {
public:
    void invalidate() override { ++invalidations; }
    void showChat(const ChatAction& action, GameClient* client) override;
    vtl::IFlashContainer* getBackgroundMovie() override { return nullptr; }
    vtl::IFlashContainer* getForegroundMovie() override { return &foreground; }

    int invalidations = 0;
    std::vector<std::wstring> chats;  // the texts of the bubbles
    vtl::FlashStandIn foreground;
};

class FakeRankInfo : public RankInfoTarget {
public:
    vtl::IFlashContainer* getContainer() override { return &movie; }
    void setPlayerItems() override { ++playerItems; }
    void setGameInfo(int first, int second, int third) override {
        gameInfos.push_back({first, second, third});
    }
    void setTournament(int tourId) override { tournaments.push_back(tourId); }

    vtl::FlashStandIn movie;
    int playerItems = 0;
    std::vector<std::vector<int>> gameInfos;
    std::vector<int> tournaments;  // setTournament's, in order
};

// A panel whose window may be absent (headless) or a real one.
class FakeSystemPanel : public SystemPanelLink {
public:
    wxWindow* getPanelWindow() override { return window; }
    void onAutoPlayChanged(bool on) override { autoPlay.push_back(on); }
    wxWindow* window = nullptr;
    std::vector<bool> autoPlay;
};

class FakeTitlePanel : public TitlePanelLink {
public:
    wxWindow* getPanelWindow() override { return window; }
    void updateCaption() override { ++captions; }
    void addInfo(const std::wstring& infos) override { this->infos.push_back(infos); }
    void showInfo(const std::wstring& text, int number) override { lines.push_back({text, number}); }
    wxWindow* window = nullptr;
    int captions = 0;
    std::vector<std::wstring> infos;
    std::vector<std::pair<std::wstring, int>> lines;  // showInfo's, in order
};

class FakeRankPanel : public RankPanelLink {
public:
    wxWindow* getPanelWindow() override { return window; }
    void detachViews() override { following = false; }
    void attachViews() override { following = true; }
    void showFinalTable(bool show) override { finalTables.push_back(show); }
    wxWindow* window = nullptr;
    bool following = true;
    std::vector<bool> finalTables;  // showFinalTable's, in order
};

// Makes plain frames for the buy-in and ting option windows (with a
// display) and records every result asked for; registered while it lives.
class FakeDialogs : public DialogFactory {
public:
    struct Made {
        std::string what;
        wxWindow* parent;
        int id;
        wxString title;
        wxPoint position;
        wxSize size;
        long style;
    };
    struct Balance {
        SessionInfo* session;
        GameOverRecord* record;
    };

    // makeWindows false: nothing is made, only asked for.
    explicit FakeDialogs(bool makeWindows = true);
    ~FakeDialogs() override;

    wxWindow* createPublicGameRegisterFrame(GameClientView& view, wxWindow* parent, int id,
                                            const wxString& title, const wxPoint& position,
                                            const wxSize& size, long style) override;
    wxWindow* createTournamentRegisterFrame(GameClientView& view, wxWindow* parent, int id,
                                            const wxString& title, const wxPoint& position,
                                            const wxSize& size, long style) override;
    TingOptionWindow* createTingOptionFrame(GameClientView& view, wxWindow* parent, int id,
                                            const wxString& title, const wxPoint& position,
                                            const wxSize& size, long style) override;
    bool showBalance(GameClientView& view, SessionInfo* session, GameOverRecord* record) override;

    std::vector<Made> made;
    std::vector<Balance> balances;
    // The flags of the ting option window, set by a test.
    bool autoGang = false;
    bool ziMoOnly = false;

private:
    class TingWindow;
    wxWindow* makeFrame(const std::string& what, wxWindow* parent, int id, const wxString& title,
                        const wxPoint& position, const wxSize& size, long style);
    bool makeWindows_;
    std::vector<std::unique_ptr<TingWindow>> tingWindows_;
};

// An engine that records each move it was asked for; installed while it lives.
class RecordingEngine : public AutoPlayEngine {
public:
    RecordingEngine() { setAIEngine(this); }
    ~RecordingEngine() override { setAIEngine(nullptr); }
    void play(GameModel&, SeatPlay&) override { ++moves; }
    int moves = 0;
};

}  // namespace windowstest
