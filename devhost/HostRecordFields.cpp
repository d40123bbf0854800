/*
 * Turns key=value words into settings and writes settings into game type, tournament and
 * tournament state records. One table per record kind serves both steps: parseRecordSetting looks
 * the key up, reads the value and checks its range, and applySetting later finds the same row and
 * calls its setter. Ranges are checked only while parsing, so applySetting relies on settings that
 * were parsed for the same kind of record. Rows without a setter are accepted by the parser but
 * write nothing here.
 */
#include "HostRecordFields.h"

#include <limits>
#include <vector>

#include "ScenarioWords.h"
#include "vtl/GameTypeRecord.h"
#include "vtl/TournamentInfo.h"
#include "vtl/TournamentRecord.h"

namespace devhost {

namespace {

// One settable field of a record of type R: its key, the range of its
// width (or text), and how it is written. A null write is a lobby setting.
template <class R>
struct Field {
    const char* key;
    bool text;
    // Both ends are allowed values; for a text row they are not looked at.
    int64_t min;
    int64_t max;
    void (*write)(R&, const Setting&);
};

// Gives the bound as int64_t, the type in which Field keeps it. For uint8_t the pair yields 0 and
// 255, for int16_t -32768 and 32767. The values of T must fit int64_t, which those of uint64_t do
// not.
template <class T>
constexpr int64_t lowest() {
    return static_cast<int64_t>(std::numeric_limits<T>::min());
}
template <class T>
constexpr int64_t highest() {
    return static_cast<int64_t>(std::numeric_limits<T>::max());
}

// A number field of width T written by the record's setter, a text field,
// and a flag (0 or 1).
#define NUMBER(R, key, T, Name) \
    Field<R> { key, false, lowest<T>(), highest<T>(), [](R& r, const Setting& s) { r.set##Name(static_cast<T>(s.number)); } }
#define TEXT(R, key, Name) \
    Field<R> { key, true, 0, 0, [](R& r, const Setting& s) { r.set##Name(s.text); } }
// Limits the number to 0 and 1, so 2 is refused while parsing rather than read as true.
#define FLAG(R, key, Name) \
    Field<R> { key, false, 0, 1, [](R& r, const Setting& s) { r.set##Name(s.number != 0); } }

using vtl::GameTypeRecord;
using vtl::TournamentRecord;
using vtl::TournamentState;

// Built on the first call and not changed afterwards, so the pointers that findField returns into
// it stay valid.
const std::vector<Field<GameTypeRecord>>& gameTypeFields() {
    static const std::vector<Field<GameTypeRecord>> fields = {
        TEXT(GameTypeRecord, "name", Name),
        TEXT(GameTypeRecord, "server", ServerAddress),
        TEXT(GameTypeRecord, "observe", ObserveServerAddress),
        NUMBER(GameTypeRecord, "account", int32_t, AccountId),
        NUMBER(GameTypeRecord, "buyin", int64_t, DefaultBuyIn),
        NUMBER(GameTypeRecord, "rebuy", int64_t, RebuyAmount),
        NUMBER(GameTypeRecord, "threshold", int64_t, RebuyThreshold),
        NUMBER(GameTypeRecord, "zhantuan", uint8_t, ZhantuanFlag),
        NUMBER(GameTypeRecord, "zhantuanid", int32_t, ZhantuanId),
        NUMBER(GameTypeRecord, "param", int32_t, GameTypeParam),
        NUMBER(GameTypeRecord, "movie", int32_t, MovieUserValue),
        NUMBER(GameTypeRecord, "rest", uint8_t, RestFlag),
        TEXT(GameTypeRecord, "waitingtext", WaitingText),
        NUMBER(GameTypeRecord, "waitingamount", int64_t, WaitingAmount),
        NUMBER(GameTypeRecord, "figure", int16_t, WaitingFigure),
    };
    return fields;
}

// gt and status have no setter, which is what isLobbySetting looks for. gt starts at 1, so 0 is
// refused, while status covers a whole byte, 0 to 255.
const std::vector<Field<TournamentRecord>>& tournamentFields() {
    static const std::vector<Field<TournamentRecord>> fields = {
        TEXT(TournamentRecord, "name", Name),
        TEXT(TournamentRecord, "server", ServerAddress),
        TEXT(TournamentRecord, "observe", ObserveServerAddress),
        Field<TournamentRecord>{"gt", false, 1, highest<int32_t>(), nullptr},
        Field<TournamentRecord>{"status", false, 0, highest<uint8_t>(), nullptr},
        NUMBER(TournamentRecord, "type", uint8_t, Type),
        NUMBER(TournamentRecord, "ticket", uint8_t, TicketKind),
        NUMBER(TournamentRecord, "ticketflag", uint8_t, TicketFlag),
        NUMBER(TournamentRecord, "cost1", int64_t, FirstCost),
        NUMBER(TournamentRecord, "cost2", int64_t, SecondCost),
        NUMBER(TournamentRecord, "account", int32_t, AccountId),
        NUMBER(TournamentRecord, "rebuy", uint8_t, RebuyEnabled),
        NUMBER(TournamentRecord, "rebuykind", uint8_t, RebuyKind),
        NUMBER(TournamentRecord, "rebuyaccount", uint8_t, RebuyAccount),
        NUMBER(TournamentRecord, "rebuyvalue1", int64_t, FirstRebuyValue),
        NUMBER(TournamentRecord, "rebuyvalue2", int64_t, SecondRebuyValue),
        NUMBER(TournamentRecord, "rebuynumber1", int16_t, FirstRebuyNumber),
        NUMBER(TournamentRecord, "rebuynumber2", int16_t, SecondRebuyNumber),
        NUMBER(TournamentRecord, "rebuyamount", int64_t, RebuyAmount),
        NUMBER(TournamentRecord, "rebuys", int16_t, RebuysDone),
        NUMBER(TournamentRecord, "maxrebuys", uint8_t, MaxRebuys),
        FLAG(TournamentRecord, "rebuyopen", RebuyOpen),
        NUMBER(TournamentRecord, "period", int32_t, RebuyPeriod),
        NUMBER(TournamentRecord, "started", uint8_t, Started),
        NUMBER(TournamentRecord, "chips", int64_t, StartingChips),
        NUMBER(TournamentRecord, "size", int16_t, Size),
        NUMBER(TournamentRecord, "places", int32_t, PrizePlaces),
        NUMBER(TournamentRecord, "barscale", int64_t, BarScale),
    };
    return fields;
}

const std::vector<Field<TournamentState>>& tournamentStateFields() {
    static const std::vector<Field<TournamentState>> fields = {
        NUMBER(TournamentState, "id", int32_t, Id),
        NUMBER(TournamentState, "stage", uint8_t, Stage),
        NUMBER(TournamentState, "remaining", int32_t, RemainingCount),
        NUMBER(TournamentState, "players", int32_t, PlayerCount),
        NUMBER(TournamentState, "start", int32_t, StartTime),
        NUMBER(TournamentState, "amount", int64_t, Amount),
        NUMBER(TournamentState, "value", int32_t, Value),
    };
    return fields;
}

// The accounts are no record class of their own; their fields are applied by
// the user information.
struct AccountFields {};
// Both rows lack a setter, so this table serves the parser alone; AccountFields only gives the
// Field template a type.
const std::vector<Field<AccountFields>>& accountFields() {
    static const std::vector<Field<AccountFields>> fields = {
        Field<AccountFields>{"state", false, lowest<int32_t>(), highest<int32_t>(), nullptr},
        Field<AccountFields>{"balance", false, lowest<int64_t>(), highest<int64_t>(), nullptr},
    };
    return fields;
}

#undef NUMBER
#undef TEXT
#undef FLAG

// The key must match exactly, so "Name" does not find "name"; null means there is no such row.
template <class R>
const Field<R>* findField(const std::vector<Field<R>>& fields, const std::string& key) {
    for (const auto& f : fields)
        if (key == f.key) return &f;
    return nullptr;
}

// Joins the keys for the error text, with " or " before the last: the account table gives "state
// or balance".
template <class R>
std::string keyList(const std::vector<Field<R>>& fields) {
    std::string list;
    for (size_t i = 0; i < fields.size(); ++i)
        list += std::string(i == 0 ? "" : i + 1 == fields.size() ? " or " : ", ") + fields[i].key;
    return list;
}

// Returns an empty text on success and the reason otherwise. out is untouched until the key is
// known, but after a bad value it already holds the key, so use it only on success.
template <class R>
std::string parseWith(const std::vector<Field<R>>& fields, const char* what,
                      const std::string& word, Setting& out) {
    // Splits at the first '=', so "name=a=b" gives the key name and the value a=b, and "=5" gives
    // an empty key, which is reported as unknown.
    const size_t eq = word.find('=');
    if (eq == std::string::npos) return "'" + word + "' is not key=value";
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    const Field<R>* field = findField(fields, key);
    if (!field)
        return std::string("unknown ") + what + " value '" + key + "' (expected " +
               keyList(fields) + ")";
    // Clears what an earlier word left in out, as only one of text and number is read below.
    out = Setting();
    out.key = key;
    // A number must parse and lie within the row's ends: for stage, a uint8_t, 255 is in range and
    // 256 is not.
    const bool ok = field->text ? parseText(value, out.text)
                                : parseNumber(value, out.number) && out.number >= field->min &&
                                      out.number <= field->max;
    if (!ok) return "bad value for '" + key + "': '" + value + "'";
    return "";
}

// An unknown key or a row without a setter is passed over silently. The setter narrows the number
// with a plain cast, so an unchecked 300 would reach a uint8_t field as 44.
template <class R>
void writeWith(const std::vector<Field<R>>& fields, R& record, const Setting& setting) {
    const Field<R>* field = findField(fields, setting.key);
    if (field && field->write) field->write(record, setting);
}

}  // namespace

std::string parseRecordSetting(RecordKind kind, const std::string& word, Setting& out) {
    switch (kind) {
        case RecordKind::GameType: return parseWith(gameTypeFields(), "game type", word, out);
        case RecordKind::Tournament: return parseWith(tournamentFields(), "tournament", word, out);
        case RecordKind::Account: return parseWith(accountFields(), "account", word, out);
        case RecordKind::TournamentState:
            return parseWith(tournamentStateFields(), "tournament state", word, out);
    }
    // Reached only if kind holds a value outside the four above.
    return "unknown record";
}

// Looks in the tournament table alone, so gt and status answer true, while the account keys state
// and balance answer false although they have no setter either.
bool isLobbySetting(const Setting& setting) {
    const Field<TournamentRecord>* field = findField(tournamentFields(), setting.key);
    return field && !field->write;
}

void applySetting(GameTypeRecord& record, const Setting& setting) {
    writeWith(gameTypeFields(), record, setting);
}

void applySetting(TournamentRecord& record, const Setting& setting) {
    writeWith(tournamentFields(), record, setting);
}

void applySetting(TournamentState& state, const Setting& setting) {
    writeWith(tournamentStateFields(), state, setting);
}

}  // namespace devhost
