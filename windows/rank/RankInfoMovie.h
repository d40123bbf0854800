#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/weakref.h>

#include "vtl/FlashContainer.h"
#include "windows/rank/RankInfoViews.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewLinks.h"

class GameClient;
class wxWindow;

namespace vtl {
class ActiveSession;
}

// The movie "rankInfo.swf" beside the table, in the right-hand column of the
// table window: the players of a ring table with their chips, a tournament's
// ranking with the user's place and the players out, or a series' members
// with their levels; and every line for the user. The table panel makes one
// per table window and destroys it with itself. The controller owns the
// movie's container, builds every call to the movie, answers the movie's
// calls (chat to one player or all, the zhantuan quit flag, the ranking rows
// it wants) and follows the lobby's models through its views.
class RankInfoMovie : public RankInfoTarget {
public:
    static constexpr int kInitialFirstIndex = 0;
    static constexpr int kInitialLastIndex = 20;
    static constexpr int kRowsAtAttach = 40;
    static constexpr uint32_t kPlayerWindowStyle = 0x56000000;  // child, visible, clipping
    // The first entry of the chat target list: everybody at the table.
    static const wchar_t* const kAllPlayers;
    // Where the movie's window stands in the table panel.
    static vtl::PlayerRect movieRect() { return {848, 32, 1011, 620}; }

    // parent: the table panel; attaches to the view at once.
    RankInfoMovie(wxWindow* parent, GameClientView* view);
    ~RankInfoMovie() override;
    RankInfoMovie(const RankInfoMovie&) = delete;
    RankInfoMovie& operator=(const RankInfoMovie&) = delete;

    // RankInfoTarget
    vtl::IFlashContainer* getContainer() override { return container_.get(); }
    void setPlayerItems() override;
    void setGameInfo(int first, int second, int third) override;
    void setTournament(int tourId) override;

    void attach(GameClientView* view);
    void createMovie(wxWindow* parent);
    // The movie's call handler; context is the controller.
    static bool onFlashCall(void* context, vtl::FlashCall* call);
    bool requestRankRows(int32_t first, int32_t count);
    // Where the nickname stands in the last list sent with "setPlayer"; -1.
    int indexOfPlayer(const std::wstring& nickname) const;
    void attachItemsView();
    void attachMeView();
    bool setPlayer();
    void setMe();
    void setPrizeUrl();
    // "setQuitFlag" for the client, when its game is a zhantuan ring game.
    void sendQuitFlag(GameClient& client);
    // One call into the movie; nothing without a container.
    void callMovie(const wchar_t* function, std::vector<std::wstring> arguments);

    GameClientView* getView() const { return view_.get(); }
    int32_t getTournamentId() const { return tournamentId_; }
    int32_t getFirstIndex() const { return firstIndex_; }
    int32_t getLastIndex() const { return lastIndex_; }
    wxWindow* getPlayerWindow() const { return playerWindow_.get(); }
    const std::vector<std::wstring>& getPlayerList() const { return players_; }
    bool isZhantuan() const { return zhantuan_; }
    bool isRing() const { return ring_; }
    // The views, each null while not made.
    vtl::View* getItemsView() const { return itemsView_.get(); }
    vtl::View* getLevelView() const { return levelView_.get(); }
    vtl::View* getOutView() const { return outView_.get(); }
    vtl::View* getMeView() const { return meView_.get(); }
    RankInfoQuitFlagView* getQuitFlagView() const { return quitFlagView_.get(); }

private:
    bool handleCall(const vtl::FlashCall& call);
    bool handleRankPanelCall(const vtl::FlashCall& call);
    GameClient* client() const;
    vtl::ActiveSession* session() const;
    void sendInitialCalls(const vtl::ActiveSession* session);
    void attachOutView();
    void attachLevelView();
    void makeQuitFlagView();
    void releaseQuitFlagView();

    wxWindow* parent_;
    wxWeakRef<wxWindow> playerWindow_;
    std::unique_ptr<vtl::IFlashContainer> container_;
    std::unique_ptr<RankInfoItemsView> itemsView_;
    std::unique_ptr<RankInfoLevelView> levelView_;
    std::unique_ptr<RankInfoOutView> outView_;
    std::unique_ptr<RankInfoMeView> meView_;
    wxWeakRef<RankInfoQuitFlagView> quitFlagView_;
    wxWeakRef<GameClientView> view_;
    int32_t tournamentId_ = -1;
    int32_t firstIndex_ = kInitialFirstIndex;
    int32_t lastIndex_ = kInitialLastIndex;
    std::array<int, 3> cachedGameInfo_{{-1, -1, -1}};
    bool zhantuan_ = false;
    bool ring_ = false;
    std::vector<std::wstring> players_;
    std::map<std::wstring, int64_t> chips_;
};
