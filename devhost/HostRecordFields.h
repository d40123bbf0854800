#pragma once
// The fields of the host's records that a scenario may set: a game type's
// record, a tournament's record and its state record, and the user's
// accounts. The parser checks a
// setting against these tables; the player applies it with them.
#include <cstdint>
#include <string>

namespace vtl {
class GameTypeRecord;
class TournamentRecord;
class TournamentState;
}  // namespace vtl

namespace devhost {

enum class RecordKind { GameType, Tournament, Account, TournamentState };

// One "key=value" of a record step, checked against its field's width.
struct Setting {
    std::string key;
    int64_t number = 0;
    std::wstring text;  // for the text fields
};

// Reads "key=value" for a record of that kind. "" when it is good, else the
// reason ("unknown game type value 'x' (expected ...)", "bad value for ...").
std::string parseRecordSetting(RecordKind kind, const std::string& word, Setting& out);

// Tournament settings that are not fields of the record itself: they need
// the lobby (its game type, the status byte of its information).
bool isLobbySetting(const Setting& setting);

// Writes a checked setting into the record (lobby settings excepted).
void applySetting(vtl::GameTypeRecord& record, const Setting& setting);
void applySetting(vtl::TournamentRecord& record, const Setting& setting);
void applySetting(vtl::TournamentState& state, const Setting& setting);

}  // namespace devhost
