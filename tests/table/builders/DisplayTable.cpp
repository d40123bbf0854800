/*
 * Builds a table view with the display builders in their slots and reads back what a frame showed.
 * Seat back, panels and flags are read from the builders' widgets, while player profiles exist
 * only as calls recorded by the background movie. For that reason rebuild clears both movies
 * before it draws, and the getters describe the latest frame. The free functions at the end make
 * the round models and session infos that the tests feed to the client.
 */
#include "DisplayTable.h"

#include <algorithm>

#include "table/widgets/SeatWidgets.h"
#include "table/widgets/tblPlayerInfo2.h"
#include "vtl/Text.h"

namespace {
// Stands for the game frame.
char g_shownFrame;
}  // namespace

wxWindow* DisplayView::getGameFrame() const {
    // The address serves only as a non-null mark. There is no window behind it, so it must not be
    // dereferenced.
    return frameShown ? reinterpret_cast<wxWindow*>(&g_shownFrame) : nullptr;
}

void PrintTo(const ShownBack& b, std::ostream* out) {
    *out << "{frames " << b.firstFrame << "," << b.secondFrame << " info \"" << vtl::toAnsi(b.info)
         << "\" name \"" << vtl::toAnsi(b.name) << "\"}";
}

void PrintTo(const Profile& p, std::ostream* out) {
    *out << "{" << vtl::toAnsi(p.first) << " \"" << vtl::toAnsi(p.name) << "\" \"" << vtl::toAnsi(p.level)
         << "\" " << vtl::toAnsi(p.amount) << " " << vtl::toAnsi(p.ratio) << " " << vtl::toAnsi(p.status)
         << " " << vtl::toAnsi(p.second) << "}";
}

void PrintTo(const ShownHandFlag& f, std::ostream* out) {
    *out << "{seat " << f.seat << " wind " << f.wind << " at " << f.relativeSeat << " flowers " << f.flowers
         << "}";
}

DisplayTable::DisplayTable(GameClient* client) {
    clientView.show(client);
    clientView.mySeat = client ? client->getMySeat() : -1;
    // The window is attached before the view of the table is made. It is declared ahead of table
    // in the class, so it also outlives it.
    clientView.tableWindow = &window;
    table.reset(new tlbView(&clientView));
    seatBack = std::make_shared<SeatBackBuilder>(*table);
    panels = std::make_shared<PlayerPanelsBuilder>(*table);
    flags = std::make_shared<SeatFlagsBuilder>(*table);
    waiting = std::make_shared<WaitingPanelsBuilder>(*table);
    tournament = std::make_shared<TourDisplaysBuilder>(*table);
    table->setBuilder(BuilderSlot::SeatBack, seatBack);
    table->setBuilder(BuilderSlot::PlayerInfo, panels);
    table->setBuilder(BuilderSlot::PlayerFlags, flags);
    // Player flags and hand flags come from one builder, as do the two waiting panels and the two
    // tournament displays below.
    table->setBuilder(BuilderSlot::HandFlags, flags);
    table->setBuilder(BuilderSlot::WaitingInfo, waiting);
    table->setBuilder(BuilderSlot::TourWaitingInfo, waiting);
    table->setBuilder(BuilderSlot::TourAction, tournament);
    table->setBuilder(BuilderSlot::TourInfo, tournament);
}

void DisplayTable::rebuild(uint32_t dirtyFlags) {
    window.background->clearCalls();
    window.foreground->clearCalls();
    // Must be set before prePaint, so that the whole frame sees the flags of this call.
    clientView.dirtyFlags = dirtyFlags;
    table->prePaint();
    table->rebuild();
}

std::optional<ShownBack> DisplayTable::back() const {
    tblBack* shown = seatBack->seatBack();
    // A seat back that was never made and one that is hidden look the same to the caller.
    if (!shown || !shown->isVisible()) return std::nullopt;
    return ShownBack{shown->getFirstFrame(), shown->getSecondFrame(), shown->getInfo(), shown->getName()};
}

std::vector<Profile> DisplayTable::profiles() const {
    std::vector<Profile> out;
    for (const vtl::FlashCall& call : window.background->getCalls(L"showProfile")) {
        const std::vector<std::wstring>& a = call.arguments;
        // EXPECT records the failure but does not stop, so the check below is still needed to keep
        // a short call from being indexed past its end.
        EXPECT_EQ(a.size(), 8u);
        if (a.size() != 8) continue;
        // Argument 0 is the handle and is left out.
        out.push_back({a[1], a[2], a[3], a[4], a[5], a[6], a[7]});
    }
    // Sorting by name frees the tests from the order of the calls; players with equal names have
    // no fixed order between them.
    std::sort(out.begin(), out.end(), [](const Profile& x, const Profile& y) { return x.name < y.name; });
    return out;
}

std::vector<std::wstring> DisplayTable::shownPanels() const {
    std::vector<std::wstring> names;
    for (const auto& [name, panel] : panels->panels())
        if (panel->isVisible()) names.push_back(name);
    return names;
}

SeatFlagsBuilder::Flags DisplayTable::playerFlags() const {
    SeatFlagsBuilder::Flags shown;
    // Every place starts as kNone, so a missing or hidden flag needs no branch of its own.
    shown.fill(tblPlayerFlag::kNone);
    for (int relative = 0; relative < 4; ++relative) {
        tblPlayerFlag* flag = flags->playerFlag(relative);
        if (flag && flag->isVisible()) shown[relative] = flag->getKind();
    }
    return shown;
}

std::vector<ShownHandFlag> DisplayTable::handFlags() const {
    std::vector<ShownHandFlag> shown;
    // This index is the absolute seat, unlike the relative one in playerFlags; the relative seat
    // is reported beside it.
    for (int seat = 0; seat < 4; ++seat) {
        tblHandFlag* flag = flags->handFlag(seat);
        if (flag && flag->isVisible())
            shown.push_back({seat, flag->getWind(), flag->getRelativeSeat(), flag->getFlowerCount()});
    }
    return shown;
}

SafePtr<GameModel> dealtModel(GameClient& client, const testing_round::DealSpec& deal) {
    SafePtr<GameModel> model = GameModel::fromMessage(*deal.message(), &client);
    // ASSERT works only in functions returning void, so a failed parse is recorded here and the
    // null model is still returned.
    EXPECT_TRUE(model);
    return model;
}

SafePtr<SessionInfo> playersOf(const std::vector<std::wstring>& names, const std::vector<int64_t>& chips,
                               int mySeat) {
    SafePtr<SessionInfo> info(new SessionInfo);
    for (size_t seat = 0; seat < names.size() && seat < 4; ++seat) {
        // An empty name leaves the seat without a player, yet later names keep their seats. Names
        // "A", "", "C" with chips of 500 alone fill seat 0 with 500 chips and a thirdValue of 1,
        // and seat 2 with -1 chips and a thirdValue of 3. Names after the fourth are ignored.
        if (names[seat].empty()) continue;
        PlayerInfoPtr player(new PlayerInfo);
        player->Name = names[seat];
        player->InitChips = seat < chips.size() ? chips[seat] : -1;
        player->thirdValue = static_cast<int16_t>(seat + 1);
        info->setPlayer(static_cast<int>(seat), player);
    }
    info->setMyIndex(mySeat);
    return info;
}
