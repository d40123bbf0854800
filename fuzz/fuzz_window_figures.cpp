// What the windows compute from server data, fed a session sync, a game
// over, ranking lists and tournament records built from the fuzz bytes: the
// result record and its score table, the result and score-detail movies'
// arguments, the rank-info and infos documents, the player panels' and the
// seat back's figures, and the tournament notices of the table and the
// rank-info movie. Invariants: no undefined behaviour (the build runs UBSan
// without recovery), one entry per seat in every joined argument, and no
// control character in any entry.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "FuzzSupport.h"
#include "MessageGenerator.h"
#include "TestClients.h"
#include "dialogs/result/record/BalanceBuilder.h"
#include "dialogs/result/record/ResultArguments.h"
#include "dialogs/result/scoredetail/ScoreDetailTexts.h"
#include "model/ChatAction.h"
#include "model/GameOverRecord.h"
#include "model/SessionInfo.h"
#include "model/TourAction.h"
#include "session/core/StateIds.h"
#include "session/tournament/TournamentRecords.h"
#include "table/builders/PlayerPanelsBuilder.h"
#include "table/builders/SeatBackBuilder.h"
#include "table/builders/TableFacts.h"
#include "table/widgets/tblTourAction.h"
#include "vtl/FlashStandIn.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"
#include "windows/rank/ItemsDocument.h"
#include "windows/rank/TournamentProgress.h"
#include "windows/text/MessageComposer.h"
#include "windows/view/TourNoticeTexts.h"

namespace {

// The same for every run, so no fuzz bytes are spent on it.
const std::wstring kNickname = L"me";

// The module's texts, each holding every placeholder, so that the outside
// texts put into them show up in the lines.
class PlaceholderTexts : public vtl::ModuleResource {
public:
    // The module's files have no path here: each path getter answers an empty string, and only
    // getText carries content.
    std::wstring getFilePath(const std::wstring&) override { return std::wstring(); }
    std::string getFilePathA(const std::string&) override { return std::string(); }
    std::wstring getTextFilePath(const std::wstring&) override { return std::wstring(); }
    // The id stays readable in the result, so id 7 gives "T7[%0|%1|%2|%3|%4|%5|%6]". A text with
    // fewer placeholders would drop the values a builder puts in and hide them from the control
    // character checks.
    std::wstring getText(int32_t id) override { return L"T" + std::to_wstring(id) + L"[%0|%1|%2|%3|%4|%5|%6]"; }
};

// Registers itself as the host's resource manager for exactly its own lifetime. The host gets the
// bare `this`, so the object must stay where it was built and outlive the last text lookup.
class TextResources : public vtl::ResourceManager {
public:
    TextResources() : texts_(new PlaceholderTexts) { vtl::installHostObject(vtl::kResourceManager, this); }
    ~TextResources() override { vtl::installHostObject(vtl::kResourceManager, nullptr); }
    // Answers for "mahjong" alone; another module name gets a null pointer.
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override {
        return module == "mahjong" ? texts_ : SafePtr<vtl::ModuleResource>();
    }

private:
    SafePtr<vtl::ModuleResource> texts_;
};

// The host objects of one run: the session tests' fakes and the texts.
struct Host {
    // Declared before the texts, so it is constructed first and destroyed last: the resource
    // manager goes in while the fakes exist and is taken out before they go.
    fakes::FakeHost fakes;
    TextResources texts;
};

// Starts with one part and adds one per separator, so no entry is lost: "a,,b" gives three parts,
// "a," gives two, and an empty text gives one empty part, not none.
std::vector<std::wstring> split(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts(1);
    for (wchar_t c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// An empty entry passes. The entry is escaped for the message, so that the offending character can
// be read in the output.
void requireNoControl(const std::wstring& entry, const char* where) {
    FUZZ_REQUIRE(std::none_of(entry.begin(), entry.end(), vtl::isControlCharacter),
                 where << " holds a control character: " << vtl::escapeForLog(vtl::toAnsi(entry)));
}

// A list joined by separator: `count` entries, none with a control character.
void requireEntries(const std::wstring& joined, wchar_t separator, size_t count, const char* where) {
    const std::vector<std::wstring> entries = split(joined, separator);
    // Zero entries need their own test, because split gives one part even for an empty text. The
    // count also catches a separator left inside an entry: two rows, one of them named "x\ny",
    // split into three.
    FUZZ_REQUIRE(count == 0 ? joined.empty() : entries.size() == count,
                 where << ": " << entries.size() << " entries for " << count);
    // Runs on the parts, not on the joined text, so a newline that serves as the separator is not
    // itself reported.
    for (const std::wstring& entry : entries) requireNoControl(entry, where);
}

void checkResultArguments(const BalanceInfo& record, FuzzedDataProvider& in, fuzz::MessageGenerator& texts) {
    std::vector<std::wstring> fanNames;
    // One name per FAN, drawn before the call, so the bytes used here do not depend on how often
    // the callback runs. Empty names are included on purpose: each must still take its place in
    // the joined list.
    for (size_t i = 0; i < record.fans.size(); ++i) fanNames.push_back(in.ConsumeBool() ? texts.text() : L"");
    size_t asked = 0;
    // The callback ignores the id it is asked for and hands the names out in call order, starting
    // over after the last; with three names the fourth call gets the first again.
    const std::vector<std::wstring> args = resultDataArguments(
        record, [&](uint16_t) { return fanNames[asked++ % std::max<size_t>(1, fanNames.size())]; }, texts.text());
    // Comes before the checks below, which index the arguments up to 14.
    FUZZ_REQUIRE(args.size() == 19, args.size() << " result arguments");
    requireNoControl(args[2], "the winner's name");
    requireNoControl(args[3], "the payer's name");
    requireEntries(args[7], L',', record.fans.size(), "the FAN names");
    const size_t rows = record.lines.size();
    requireEntries(args[12], L'\n', rows, "the row names");
    requireEntries(args[13], L'\n', rows, "the row results");
    requireEntries(args[14], L'\n', rows, "the row positions");
}

void checkScoreDetail(const BalanceInfo& record) {
    const std::vector<std::wstring> args = scoreDetailArguments(record);
    FUZZ_REQUIRE(args.size() == 6, args.size() << " score detail arguments");
    // The arguments from index 2 on are the four rows, each a newline-joined list of 11 cells.
    for (size_t row = 2; row < args.size(); ++row) requireEntries(args[row], L'\n', 11, "a score detail row");
    // The texts are dropped; the calls are made only so that the sanitizer sees the formatting of
    // each row.
    for (int row = 0; row < 4; ++row) (void)detailCellText(&record, row, 0);
}

// The result record of the hand, its score table and both movies' texts.
void checkResult(const SessionInfo& session, const GameOverRecord& over, const vtl::ActiveSession& active,
                 FuzzedDataProvider& in, fuzz::MessageGenerator& texts) {
    // Leaves before drawing from the provider, so for such a hand the later checks start at the
    // bytes this one would have used.
    if (hasNoSettlement(over)) return;
    // The third argument runs from -1 to 4, one step beyond each end of the four lines' indices 0
    // to 3.
    const std::unique_ptr<BalanceInfo> record =
        buildBalanceInfo(session, over, in.ConsumeIntegralInRange<int>(-1, 4), &active);
    FUZZ_REQUIRE(record && record->lines.size() == 4, "a result record of four lines");
    // Puts arbitrary 64-bit values over the unit and over one of the six scores of some lines, so
    // the arithmetic meets the limits of the type. This has to stay ahead of computeScores, or
    // what it works out would not rest on these values.
    if (in.ConsumeBool()) record->scoreUnit = in.ConsumeIntegral<int64_t>();
    for (BalanceLine& line : record->lines)
        if (in.ConsumeBool()) line.scores[in.ConsumeIntegralInRange<size_t>(0, 5)] = in.ConsumeIntegral<int64_t>();
    record->computeScores();
    // Position 4 is one past the last of the four lines. Only the computation matters, so the
    // result is dropped.
    for (int position = 0; position < 5; ++position) (void)record->lossPercent(static_cast<uint8_t>(position));
    checkResultArguments(*record, in, texts);
    checkScoreDetail(*record);
}

void requireDocument(const ItemsDocument& document, size_t items) {
    const std::wstring text = document.text();
    requireNoControl(text, "a rank-info document");
    size_t found = 0;
    // Counts the opening tags in the finished text. A nickname "<item>" written unescaped would be
    // counted too, so one row would give two items and fail the comparison below.
    for (size_t at = text.find(L"<item>"); at != std::wstring::npos; at = text.find(L"<item>", at + 1)) ++found;
    // The tags written, the document's own count and the caller's expectation must agree. A
    // negative item count turns into a huge size_t and cannot match.
    FUZZ_REQUIRE(found == items && static_cast<size_t>(document.getItemCount()) == items,
                 found << " items written, " << document.getItemCount() << " counted, " << items << " made");
}

// The rank-info movie's documents from a ranking, a series and the table.
void checkRankDocuments(const SessionInfo& session, FuzzedDataProvider& in, fuzz::MessageGenerator& texts) {
    vtl::RankingRowsModel rows;
    // The count and the row indices below are drawn separately, both from -2 to 40, so rows may
    // land outside the count, and places inside it may stay without a row.
    rows.setCount(in.ConsumeIntegralInRange<int32_t>(-2, 40));
    for (int i = in.ConsumeIntegralInRange<int>(0, 12); i > 0; --i) {
        SafePtr<vtl::RankingRow> row(new vtl::RankingRow);
        row->setRank(in.ConsumeIntegral<int16_t>());
        row->setPoints(in.ConsumeIntegral<int64_t>());
        row->setNickname(texts.text());
        rows.setRow(in.ConsumeIntegralInRange<int32_t>(-2, 40), row);
    }
    const int32_t first = in.ConsumeIntegralInRange<int32_t>(-5, 40);
    // `last` may be first - 1, which is an empty range. With the bytes used up, each draw gives
    // its minimum: first is -5, last is -6 and no row is expected.
    const int32_t last = first + in.ConsumeIntegralInRange<int32_t>(-1, 30);
    size_t loaded = 0;
    // Works out the expected items independently of the document: places from 0 on, below the
    // count, up to and including `last`, and only where a row is set. With count 10, first -5 and
    // last 3 it looks at 0 to 3; rows at 1 and 3 alone give 2.
    for (int32_t i = std::max(0, first); i < rows.getCount() && i <= last; ++i) loaded += rows.getRow(i) ? 1 : 0;
    requireDocument(rankingRowsDocument(rows, first, last, texts.text()), loaded);

    vtl::SeriesRankingList members(in.ConsumeIntegralInRange<size_t>(0, 6));
    for (vtl::SeriesRankingEntry& member : members) member = {texts.text(), in.ConsumeIntegral<int16_t>()};
    // Each lookup of a name by number gets a fresh text, so equal numbers may get different names.
    requireDocument(seriesMembersDocument(members, [&](int16_t) { return texts.text(); }), members.size());

    ItemsDocument players;
    size_t seated = 0;
    // Empty seats answer null and add no item, so the expected number is the seats taken, not
    // kSeats.
    for (int seat = 0; seat < SessionInfo::kSeats; ++seat)
        if (const PlayerInfoPtr player = session.getPlayer(seat)) {
            players.addRingPlayer(player->Name, std::to_wstring(player->InitChips));
            ++seated;
        }
    requireDocument(players, seated);

    std::vector<TourInfoListAction::EntryA> entries(in.ConsumeIntegralInRange<size_t>(0, 5));
    for (TourInfoListAction::EntryA& entry : entries) {
        entry.text = texts.text();
        entry.value = in.ConsumeIntegral<uint16_t>();
        entry.amounts[0] = in.ConsumeIntegral<int64_t>();
    }
    const std::wstring infos = infosXml(entries);
    requireNoControl(infos, "the infos document");
}

// The player panels' and the seat back's figures of a ring table or a
// tournament, during the hand or at its settlement.
void checkTableFigures(const SessionInfo& session, GameOverRecord& over, vtl::ActiveSession& active,
                       FuzzedDataProvider& in) {
    // The facts only point at the session and the record, which belong to the caller and outlive
    // this function.
    TableFacts facts;
    facts.session = &active;
    facts.kind = active.getKind();
    // The record is set in both states, so the figures are also computed during a hand with a game
    // over already at hand.
    facts.state = in.ConsumeBool() ? STATE_GAME_OVER : STATE_GAMING;
    facts.record = &over;
    (void)PlayerPanelsBuilder::seatStatuses(facts);
    // One reference for the whole table; each seat's chips are measured against it.
    const int64_t reference = PlayerPanelsBuilder::referenceAmount(facts, &session);
    for (int seat = 0; seat < SessionInfo::kSeats; ++seat)
        if (const PlayerInfoPtr player = session.getPlayer(seat)) {
            const int ratio = PlayerPanelsBuilder::chipRatio(player->InitChips, reference);
            // -1 is the only result accepted outside 0 to 100.
            FUZZ_REQUIRE(ratio == -1 || (ratio >= 0 && ratio <= 100), "chip ratio " << ratio);
        }
    requireNoControl(SeatBackBuilder::amountText(facts, session.Base), "the seat back's base");
    requireNoControl(SeatBackBuilder::amountText(facts, over.roundAmount), "the seat back's round amount");
}

// The tournament's own records, as the lobby holds them.
struct Tournament {
    vtl::TournamentRecord record;
    vtl::TournamentState state;
    TournamentStatus status;
};

// The values are drawn independently, so they need not fit together: more players may remain than
// take part, and counts and times may be negative. Only the rebuy switch is held to 0 or 1.
void fillTournament(Tournament& t, FuzzedDataProvider& in, fuzz::MessageGenerator& texts) {
    t.record.setName(texts.text());
    t.record.setType(in.ConsumeIntegral<uint8_t>());
    t.record.setSize(in.ConsumeIntegral<int16_t>());
    t.record.setRebuyEnabled(in.ConsumeIntegralInRange<uint8_t>(0, 1));
    t.record.setRebuyPeriod(in.ConsumeIntegral<int32_t>());
    t.record.setMaxRebuys(in.ConsumeIntegral<uint8_t>());
    t.state.setStage(in.ConsumeIntegral<uint8_t>());
    t.state.setPlayerCount(in.ConsumeIntegral<int32_t>());
    t.state.setRemainingCount(in.ConsumeIntegral<int32_t>());
    t.state.setStartTime(in.ConsumeIntegral<int32_t>());
    t.status.finishCode = in.ConsumeIntegral<int32_t>();
}

// Every notice of the table and of the rank-info movie, and the lines of
// the tournament's windows.
void checkNotices(fakes::TestClient& client, SessionInfo& session, FuzzedDataProvider& in,
                  fuzz::MessageGenerator& texts) {
    Tournament t;
    fillTournament(t, in, texts);
    (void)playersOut(t.state);
    (void)rebuyOfferLine(t.record);
    // Now is the host clock's, never the server's: some time in this century.
    (void)rebuyTimeLine(t.record, t.state, in.ConsumeIntegralInRange<int64_t>(0, int64_t{1} << 42));
    (void)registrationBox(t.record, in.ConsumeBool() ? &t.state : nullptr);

    // An arbitrary 32-bit number would hardly ever hit one of these types, so about half the
    // notices take theirs from this list and the rest use the full range.
    static const int32_t kTypes[] = {1, 2, 3, 4, 5, 10, 11, 15, 16, 20, 21, 30, 31, 40,
                                     41, 50, 51, 100, 304, 305, 306, 307, 308, 0, -1};
    // Records the calls composed into it for the loop at the end. It keeps at most the latest 256
    // and drops the oldest first, so a much longer run of notices here would leave some lines
    // unchecked.
    vtl::FlashStandIn rankInfo;
    for (int i = in.ConsumeIntegralInRange<int>(1, 4); i > 0; --i) {
        const int32_t type = in.ConsumeBool() ? kTypes[in.ConsumeIntegralInRange<size_t>(0, std::size(kTypes) - 1)]
                                              : in.ConsumeIntegral<int32_t>();
        SafePtr<TourAction> notice(new TourAction(type, in.ConsumeIntegral<int32_t>()));
        tblTourAction line;
        // Status and session are each passed or left null by separate draws, here and again for
        // the movie below, so the texts must cope with either one missing.
        line.makeActionText(*notice, in.ConsumeBool() ? &t.status : nullptr, in.ConsumeBool() ? &session : nullptr);
        requireNoControl(line.getText(), "the table's notice");
        composeTournamentMessage(&client, notice.get(), in.ConsumeBool() ? &t.status : nullptr,
                                 in.ConsumeBool() ? &session : nullptr, &rankInfo);
    }
    SafePtr<ChatAction> chat(new ChatAction(in.ConsumeIntegral<uint8_t>(), ChatAction::kEverybody, texts.text(),
                                            in.ConsumeIntegralInRange<uint8_t>(0, 1)));
    // Goes into the same movie as the notices, and before the loop below, so that one loop covers
    // both kinds of line.
    composeChatMessage(chat.get(), &client, &rankInfo);
    for (const vtl::FlashCall& call : rankInfo.getCalls()) {
        FUZZ_REQUIRE(call.arguments.size() == 4, call.arguments.size() << " arguments of a line");
        for (const std::wstring& argument : call.arguments) requireNoControl(argument, "a line of the rank-info movie");
    }
}

}  // namespace

// Runs one input: sets up the host, decodes a session sync and a game over, ties both to a client,
// then passes them to the four checks. All draws come from one provider, so adding, removing or
// reordering a draw changes what stored inputs mean from that point on.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser, so the log is silenced once per process, on the first input.
    static const bool quiet = (fuzz::silenceLog(), true);
    (void)quiet;

    FuzzedDataProvider in(data, size);
    // Declared ahead of the session, the records and the client, so it is destroyed after them and
    // the host objects are there while those are torn down.
    const Host host;
    fuzz::MessageGenerator generator(in, kNickname);

    // The four values of ActiveSession::SessionKind: seat or observer, at a ring game or a
    // tournament.
    const int32_t kind = in.ConsumeIntegralInRange<int32_t>(0, 3);
    SafePtr<vtl::ActiveSession> active = fakes::makeSession(kind, STATE_GAMING);
    // The record comes from the tournament if there is one, else from the ring game, and may be
    // null.
    if (SafePtr<vtl::GameTypeRecord> type = active->getGameTypeRecord())
        type->setAccountId(in.ConsumeIntegralInRange<int32_t>(1, 3));

    // Failing to decode counts as a failure of the run, not as an input to skip; the checks below
    // dereference both records.
    SafePtr<SessionInfo> session = SessionInfo::fromSessionSync(*generator.make(0x8B));
    FUZZ_REQUIRE(session, "a session sync decodes to a record");
    GameOverRecordPtr over = GameOverRecord::fromMessage(*generator.make(0x37), in.ConsumeBool());
    FUZZ_REQUIRE(over, "a game over decodes to a record");
    over->setSessionInfo(session);
    // The client is given a bare pointer to the active session. `active` is declared earlier and
    // so still holds it when the client is released.
    SafePtr<fakes::TestClient> client(new fakes::TestClient(nullptr, active.get()));
    client->setSessionInfo(session);
    client->setGameOverRecord(over);

    fuzz::trace("session sync and game over of a session of kind " + std::to_string(kind));
    checkResult(*session, *over, *active, in, generator);
    checkRankDocuments(*session, in, generator);
    checkTableFigures(*session, *over, *active, in);
    checkNotices(*client, *session, in, generator);
    return 0;
}
