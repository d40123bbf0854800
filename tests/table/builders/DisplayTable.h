#pragma once
// The table view of a client with the display builders in their slots, on a
// table window with stand-in movies, and what it shows after a rebuild.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TableFakes.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "round_fixture.h"
#include "table/builders/PlayerPanelsBuilder.h"
#include "table/builders/SeatBackBuilder.h"
#include "table/builders/SeatFlagsBuilder.h"
#include "table/builders/TourDisplaysBuilder.h"
#include "table/builders/WaitingPanelsBuilder.h"
#include "table/view/tlbView.h"

// The view of the table: it records what goes to the rank-info movie.
class DisplayView : public tabletest::FakeGameView {
public:
    using RankInfo = std::array<int, 3>;
    void setRankGameInfo(int first, int second, int third) override { rankInfo.push_back({first, second, third}); }
    // Stands for a shown game frame: the table only asks whether there is one.
    wxWindow* getGameFrame() const override;

    bool frameShown = true;
    std::vector<RankInfo> rankInfo;
};

// The seat back as shown.
struct ShownBack {
    int firstFrame, secondFrame;
    std::wstring info, name;
    bool operator==(const ShownBack& o) const {
        return firstFrame == o.firstFrame && secondFrame == o.secondFrame && info == o.info && name == o.name;
    }
};
void PrintTo(const ShownBack& b, std::ostream* out);

// One "showProfile" of the background movie: its arguments but the handle.
struct Profile {
    std::wstring first, name, level, amount, ratio, status, second;
    bool operator==(const Profile& o) const {
        return first == o.first && name == o.name && level == o.level && amount == o.amount &&
               ratio == o.ratio && status == o.status && second == o.second;
    }
};
void PrintTo(const Profile& p, std::ostream* out);

// A hand flag as shown: seat, wind, relative seat, flowers.
struct ShownHandFlag {
    int seat, wind, relativeSeat, flowers;
    bool operator==(const ShownHandFlag& o) const {
        return seat == o.seat && wind == o.wind && relativeSeat == o.relativeSeat && flowers == o.flowers;
    }
};
void PrintTo(const ShownHandFlag& f, std::ostream* out);

class DisplayTable {
public:
    explicit DisplayTable(GameClient* client);

    // A dirty frame: every object hidden, then every slot built and drawn.
    // The movies' calls of earlier frames are dropped first.
    void rebuild(uint32_t dirtyFlags = 0);

    std::optional<ShownBack> back() const;
    // The profiles the background movie was asked to show, by name.
    std::vector<Profile> profiles() const;
    // The names of the visible player panels, in order.
    std::vector<std::wstring> shownPanels() const;
    // By relative seat; tblPlayerFlag::kNone where no flag shows.
    SeatFlagsBuilder::Flags playerFlags() const;
    std::vector<ShownHandFlag> handFlags() const;
    // The lines of a panel, or none while it is hidden.
    template <class Panel>
    static std::vector<std::wstring> lines(Panel* panel, int count);

    DisplayView clientView;
    tabletest::FakeTableWindow window;
    std::unique_ptr<tlbView> table;
    std::shared_ptr<SeatBackBuilder> seatBack;
    std::shared_ptr<PlayerPanelsBuilder> panels;
    std::shared_ptr<SeatFlagsBuilder> flags;
    std::shared_ptr<WaitingPanelsBuilder> waiting;
    std::shared_ptr<TourDisplaysBuilder> tournament;
};

template <class Panel>
std::vector<std::wstring> DisplayTable::lines(Panel* panel, int count) {
    std::vector<std::wstring> texts;
    if (!panel || !panel->isVisible()) return texts;
    for (int i = 0; i < count; ++i) texts.push_back(panel->line(i).item().text);
    return texts;
}

// A round model of the standard deal for the client, with the changes a
// test makes to the deal.
SafePtr<GameModel> dealtModel(GameClient& client, const testing_round::DealSpec& deal);
// Four players with those names and chips; the user is `mySeat`.
SafePtr<SessionInfo> playersOf(const std::vector<std::wstring>& names, const std::vector<int64_t>& chips,
                               int mySeat);

// One case of a table: its name, how the fixture is set up, what the table
// then shows.
template <class Fixture, class Expected>
struct SetupCase {
    const char* name;
    std::function<void(Fixture&)> setup;
    Expected expected;
};

template <class Fixture, class Expected>
void PrintTo(const SetupCase<Fixture, Expected>& c, std::ostream* out) {
    *out << c.name;
}

// A session test fixture with the display table of its client, made on
// first use (after the fixture has made its client).
template <class Fixture>
class WithDisplayTable : public Fixture {
public:
    DisplayTable& table() {
        if (!table_) table_.reset(new DisplayTable(this->client.get()));
        return *table_;
    }
    void rebuild(uint32_t dirtyFlags = 0) { table().rebuild(dirtyFlags); }

    // The client's session info is `info`; a new round model of the deal
    // takes its copy of it.
    void playRound(const SafePtr<SessionInfo>& info,
                   const testing_round::DealSpec& deal = testing_round::standardDeal()) {
        this->client->setSessionInfo(info);
        this->client->setGameModel(++gameId_, dealtModel(*this->client, deal));
    }
    // A settled round of the session info, without a round model.
    GameOverRecordPtr settle(const SafePtr<SessionInfo>& info) {
        GameOverRecordPtr record(new GameOverRecord);
        record->setSessionInfo(info);
        this->client->setGameModel(++gameId_, SafePtr<GameModel>());
        this->client->setGameOverRecord(record);
        return record;
    }

private:
    std::unique_ptr<DisplayTable> table_;
    int64_t gameId_ = 100;
};

// A session info of a round: its number and the two values after it, Base.
inline SafePtr<SessionInfo> roundInfo(uint8_t roundNo, int64_t base, uint8_t first = SessionInfo::kNoRoundValue,
                                      uint8_t second = SessionInfo::kNoRoundValue) {
    SafePtr<SessionInfo> info(new SessionInfo);
    info->RoundNo = roundNo;
    info->furtherByte1 = first;
    info->furtherByte2 = second;
    info->Base = base;
    return info;
}
