/*
 * Copies a finished hand out of the live session and game-over records into one result record that
 * the windows can keep. buildBalanceInfo first fills the figures for the whole hand, then chooses
 * whose hand to show and sets the summary, and finally adds a line per seat. Tiles, fans and lines
 * are copied by value, and null entries in the source lists are skipped.
 */
#include "dialogs/result/record/BalanceBuilder.h"

#include "model/GameOverRecord.h"
#include "vtl/ActiveSession.h"

namespace {

constexpr int kSeats = GameOverRecord::kSeats;
constexpr size_t kSeededColumns = BalanceLine::kColumns;

// The per-seat amounts of the game-over seat record, by their place.
enum SeatAmount { Amount3 = 0, Amount4 = 1, Amount5 = 2, Amount6 = 3 };

int64_t seatAmount(const GameOverRecord& record, SeatAmount which, int seat) {
    return record.seatValues[which][seat];
}

// An empty seat gives an empty name, which playerCount later uses to leave it out.
std::wstring playerName(const SessionInfo& session, int seat) {
    PlayerInfoPtr player = session.getPlayer(seat);
    return player ? player->Name : std::wstring();
}

bool isSeat(int seat) { return seat >= 0 && seat < kSeats; }

// A tile as the record packs it; a concealed tile keeps the hidden code.
uint16_t packTile(const Tile& tile) {
    // A negative code would otherwise wrap into some other byte when narrowed.
    const uint8_t code = tile.getCode() >= 0 ? static_cast<uint8_t>(tile.getCode()) : kHiddenTileByte;
    return BalanceTileGroup::pack(code, tile.getOrigin());
}

BalanceTileGroup groupOf(const TileList& tiles, uint8_t meld) {
    BalanceTileGroup group;
    group.meld = meld;
    for (const TilePtr& tile : tiles)
        if (tile) group.tiles.push_back(packTile(*tile));
    return group;
}

// The order matters: melds first, then the concealed tiles, then the winning tile in a group of
// its own. The drawn panel numbers the tiles in this order and leaves a gap after each group.
void copyHand(BalanceInfo& info, const Hand& hand) {
    for (const TilePtr& flower : hand.getFlowers())
        if (flower) info.flowers.push_back(static_cast<uint8_t>(flower->getCode() & 0xFF));
    for (const TileGroupPtr& meld : hand.getGroups())
        if (meld) info.tileGroups.push_back(groupOf(meld->tiles(), 1));
    // Added even when there are no concealed tiles, so the list then holds an empty group.
    info.tileGroups.push_back(groupOf(hand.getFreeTiles(), 0));
    if (hand.getWinningTile()) info.tileGroups.push_back(groupOf({hand.getWinningTile()}, 0));
}

void copyFans(BalanceInfo& info, const HUPattern& pattern) {
    for (const FANRecordPtr& fan : pattern.getRecords()) {
        if (!fan) continue;
        BalanceFan item;
        item.id = fan->getId();
        item.value = static_cast<uint16_t>(fan->getValue());
        // Keeps the low byte: 0x0123 becomes 0x23.
        for (uint16_t code : fan->getTiles()) item.tiles.push_back(static_cast<uint8_t>(code & 0xFF));
        info.fans.push_back(std::move(item));
    }
}

// Tournament kinds count as points whatever their game type says. For other kinds the account id
// of the game type decides, and a missing game type means points.
bool isMoneyGame(const vtl::ActiveSession& session) {
    const int32_t kind = session.getKind();
    if (kind == vtl::ActiveSession::TournamentSeat || kind == vtl::ActiveSession::TournamentObserver)
        return false;
    SafePtr<vtl::GameTypeRecord> type = session.getGameTypeRecord();
    return type && type->getAccountId() == 2;
}

BalanceLine lineOf(const SessionInfo& session, const GameOverRecord& record, int seat,
                   int32_t rotation) {
    BalanceLine line;
    // Adding kSeats after the first remainder keeps a negative rotation in range: seat 0 with
    // rotation -1 gives -1, then 3. Seat 3 with rotation 2 gives 1. The 64-bit sum cannot
    // overflow.
    line.position = static_cast<uint8_t>(((seat + int64_t{rotation}) % kSeats + kSeats) % kSeats);
    line.name = playerName(session, seat);
    // Every seat starts with the same coefficients; with fewer than six of them the columns stay
    // 0.
    if (record.POCoef.size() >= kSeededColumns)
        for (size_t k = 0; k < kSeededColumns; ++k) line.scores[k] = record.POCoef[k];
    line.extra1 = seatAmount(record, Amount6, seat);
    line.extra2 = seatAmount(record, Amount5, seat);
    line.extra3 = seatAmount(record, Amount3, seat);
    line.total = record.winChips[seat];
    return line;
}

}  // namespace

bool hasNoSettlement(const GameOverRecord& record) {
    return record.endKind == GameOverRecord::NoSettlement;
}

std::unique_ptr<BalanceInfo> buildBalanceInfo(const SessionInfo& session,
                                              const GameOverRecord& record, int mySeat,
                                              const vtl::ActiveSession* activeSession) {
    auto info = std::make_unique<BalanceInfo>();
    info->mySeat = mySeat;
    info->resultNumber = record.furtherValue64;
    info->sessionId = session.SessionID;
    const int32_t rotation = record.getSeatRotation();
    // Without a client session the record keeps its defaults: points, and a game type value of 0.
    if (activeSession) {
        info->money = isMoneyGame(*activeSession);
        SafePtr<vtl::GameTypeRecord> type = activeSession->getGameTypeRecord();
        info->gameTypeParam = type ? type->getGameTypeParam() : 0;
    }
    info->base = session.Base;
    info->extraFan = record.secondFAN;
    info->actualFan = record.ActualFAN;
    // The total already includes the extra FAN, so 10 with 2 extra leaves 8, shown as "8 + 2".
    info->patternFan = static_cast<int16_t>(record.ActualFAN - record.secondFAN);
    info->rake = record.Rake;
    info->actualAnte = record.ActualAnte;
    info->roundAmount = record.roundAmount;
    info->fireTile = static_cast<uint8_t>(record.FireTile & 0xFF);

    HandPtr shown;
    // With a winner the winner's hand is shown, and the pay details, score unit and fans are
    // filled; otherwise these stay empty or 0.
    if (record.hasWinnerAndFirer()) {
        const int winner = record.HUPosition;
        const int payer = record.FirePosition;
        info->payDetail = record.PODetail;
        shown = record.getHand(winner);
        info->setSummary(record.isSelfDrawn() ? BalanceInfo::SelfDrawn : BalanceInfo::WonOnDiscard,
                         playerName(session, winner), playerName(session, payer),
                         static_cast<uint8_t>(winner + 1), static_cast<uint8_t>(payer + 1));
        info->scoreUnit = seatAmount(record, Amount4, winner);
        if (record.pattern) copyFans(*info, *record.pattern);
    } else {
        info->setSummary(BalanceInfo::NoWinner, std::wstring(), std::wstring(), 0, 0);
        // Without a winner the user's own hand is shown. A mySeat outside 0..3 leaves the record
        // without tiles.
        if (isSeat(mySeat)) shown = record.getHand(mySeat);
    }
    if (shown) copyHand(*info, *shown);
    // Lines are added in seat order, empty seats included, because seatAt uses mySeat as an index
    // into them.
    for (int seat = 0; seat < kSeats; ++seat)
        info->lines.push_back(lineOf(session, record, seat, rotation));
    return info;
}
