/*
 * Turns scenario text into a flat list of steps, or into a list of errors with file and line.
 * parseScenario hands the text to one Parser; parseFile cuts it into lines, parseLine picks the
 * step parser by keyword, and an include goes back into parseFile with the same step list. The
 * step parsers return an empty string on success and a reason otherwise, which parseLine records
 * before going on. Sessions must be defined above the lines that use them.
 */
#include "Scenario.h"

#include <cctype>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>

#include "ByteOrderMark.h"
#include "ScenarioWords.h"
#include "vtl/BoundedFile.h"
#include "vtl/Text.h"

namespace devhost {

namespace {

// Drops a '#' comment; a '#' inside a quoted text is kept.
std::string stripComment(const std::string& line) {
    // Quotes are followed from the start of the line: in `type BOX "a#b" # note` the first '#'
    // stays and the second one ends the text.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Inside quotes a backslash takes the next character with it, so an escaped quote does not
        // end the quoted text and expose a later '#'.
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            return line.substr(0, i);
        }
    }
    return line;
}

// The first character must be a letter or '_'; digits and '-' may follow. The casts are needed
// because isalpha and isalnum are undefined for negative char values.
bool isName(const std::string& word) {
    if (word.empty() || !(std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_'))
        return false;
    for (char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// The file an include names: relative to the including file's folder.
std::string includedPath(const std::string& including, const std::string& named) {
    // The path is worked out as text: "../common/b.txt" named in "scenarios/a.txt" becomes
    // "common/b.txt". An absolute path ignores the including file's folder.
    const std::filesystem::path path(named);
    if (path.is_absolute()) return path.lexically_normal().string();
    return (std::filesystem::path(including).parent_path() / path).lexically_normal().string();
}

// ": why" after a file that cannot be read, when the reader said why.
std::string reasonAfter(const std::string& why) { return why.empty() ? "" : ": " + why; }

// One name for a file however it is reached, to find a cycle.
std::string fileIdentity(const std::string& path) {
    // The path is made absolute and normalised as text, so "a/../b.txt" and "b.txt" compare equal.
    // If it cannot be made absolute, the path as given is used.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

// The fields of NAME:NUMBER:...: a field may be a quoted text holding ':'.
// False for a malformed quote.
bool colonFields(const std::string& word, std::vector<std::string>& fields) {
    // There is one field from the start, so n unquoted colons give n + 1 fields, some perhaps
    // empty. Quotes stay in the fields for parseText to decode: `"A:B":500` gives `"A:B"` and
    // `500`.
    fields.assign(1, std::string());
    bool quoted = false;
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        // An escaped pair is copied whole, so that an escaped quote does not switch the quoted
        // state.
        if (quoted && c == '\\' && i + 1 < word.size()) {
            fields.back() += c;
            fields.back() += word[++i];
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (c == ':' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return !quoted;
}

// Carries what spans lines and files: the sessions defined, the errors, the include chain and the
// running totals. Nothing resets these, so each scenario needs a Parser of its own.
class Parser {
public:
    Parser(const ScenarioReader& reader, const ScenarioBounds& bounds)
        : reader_(reader), bounds_(bounds) {}

    // The lines of `text`, read from `file`, and those of the files it
    // includes, in order; none after a bound of the whole is crossed.
    void parseFile(const std::string& text, const std::string& file, std::vector<Step>& steps) {
        // An include calls this method again and overwrites file_, so the outer name is put back
        // at the end; later errors and steps of the outer file then name the right file.
        const std::string outer = file_;
        file_ = file;
        // The file joins the chain before its lines are read, so that one including itself is
        // caught.
        reading_.push_back(fileIdentity(file));
        textRead_ += text.size();
        std::istringstream lines(std::string(withoutByteOrderMark(text)));
        std::string raw;
        // The flag is tested before each line, so a bound crossed deep in an include ends the
        // loops of the outer files too.
        for (int line = 1; !overBound_ && std::getline(lines, raw); ++line) {
            // getline leaves the '\r' of a CRLF line end in place.
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            parseLine(raw, line, steps);
        }
        reading_.pop_back();
        file_ = outer;
    }

    const std::vector<std::string>& errors() const { return errors_; }

private:
    // Handles one line: a blank one is passed over, a bad one adds an error and no step, an
    // include adds the steps of its file, and another good one adds a single step.
    void parseLine(const std::string& raw, int line, std::vector<Step>& steps) {
        // The comment goes before the trim, so a line holding nothing but a comment ends up empty
        // and is not counted as a step.
        std::string text = trim(stripComment(raw));
        if (text.empty()) return;
        // Counted as they come, so that an include tree stops here, not
        // after it has been expanded whole.
        if (++stepLines_ > bounds_.steps) {
            // With a bound of 100, the 101st line that is not blank gets here; include lines count
            // as well. Setting the flag stops all reading, so this error is reported once.
            overBound_ = true;
            errors_.push_back(file_ + ":" + std::to_string(line) +
                              ": the scenario, its includes expanded, runs past " +
                              std::to_string(bounds_.steps) + " steps");
            return;
        }
        Step step;
        // Steps of all files end up in one list, so each keeps the file and line it came from for
        // later messages.
        step.source = file_;
        step.line = line;
        step.text = text;
        std::string keyword = text.substr(0, text.find_first_of(" \t"));
        std::string rest = trim(text.substr(keyword.size()));
        // The arguments are sought behind the keyword, so arguments that repeat the keyword's text
        // are not found too early. In "  server 5 x" the keyword starts at index 2 and ends before
        // 8, and the arguments start at 9. Without arguments the result is normally npos, which
        // inLineColumns allows for.
        restColumn_ = raw.find(rest.empty() ? keyword : rest, raw.find(keyword) + keyword.size());
        // A byte order mark in the keyword is tested first, or the line would be reported as an
        // unknown step whose name looks right.
        std::string error = holdsByteOrderMark(keyword) ? misplacedByteOrderMark("the step")
                            : keyword == "include"      ? include(rest, steps)
                                                        : parseStep(keyword, rest, step);
        // Parsing goes on with the next line after an error, so one pass reports the faults of the
        // whole scenario, not just the first.
        if (!error.empty()) {
            errors_.push_back(file_ + ":" + std::to_string(line) + ": " + error);
            return;
        }
        // An include has already put its file's steps into `steps`; pushing its own Step as well
        // would add one that has no action.
        if (keyword != "include") steps.push_back(std::move(step));
    }

    // include FILE: its lines take the place of this one; the sessions it
    // defines are known below.
    std::string include(const std::string& rest, std::vector<Step>& steps) {
        std::vector<std::string> words;
        std::string why;
        if (!splitWords(rest, words, why)) return why;
        std::wstring named;
        // The word count is tested first, because words[0] does not exist on an empty line.
        if (words.size() != 1 || !parseText(words[0], named) || named.empty())
            return "include needs one file name (a bare word or a quoted text)";
        const std::string path = includedPath(file_, vtl::toAnsi(named));
        // The file is compared with the whole chain being read, not just its direct parent, so a
        // includes b includes a is caught. Including a file twice, one after the other, is no
        // cycle, though a session it defines is then refused as already defined.
        const std::string identity = fileIdentity(path);
        for (const std::string& reading : reading_)
            if (reading == identity) return "including " + path + " here makes a cycle: it is being read already";
        // The chain includes the scenario file itself, so the limit counts the files below it:
        // were it 2, the scenario could include a and a could include b, but an include in b would
        // fail.
        if (static_cast<int>(reading_.size()) > kDeepestInclude)
            return "including " + path + " nests the files more than " +
                   std::to_string(kDeepestInclude) + " deep";
        std::string text, unread;
        // An unset reader is tested before the call and fails like an unreadable file, just
        // without a reason.
        if (!reader_ || !reader_(path, text, unread))
            return "cannot read the included file " + path + reasonAfter(unread);
        // Tested before the text is parsed and counted. With a bound of 1000 and 900 bytes read, a
        // file of 100 bytes still fits and one of 101 does not.
        if (textRead_ + text.size() > bounds_.text) {
            overBound_ = true;
            return "including " + path + " here takes the scenario, its includes expanded, past " +
                   std::to_string(bounds_.text) + " bytes of text";
        }
        // Errors inside the file are already recorded under its own name and lines, so the include
        // line adds none.
        parseFile(text, path, steps);
        return "";
    }

    // The reason the step is malformed, or "" when it is not.
    std::string parseStep(const std::string& keyword, const std::string& rest, Step& step) {
        // These four take the rest of the line unsplit, because a message has its own parser; the
        // other steps get it split into words.
        static const std::map<std::string, Step::Kind> messageSteps = {
            {"server", Step::Server}, {"expect", Step::Expect},
            {"forbid", Step::Forbid}, {"never", Step::Never}};
        auto messageStep = messageSteps.find(keyword);
        if (messageStep != messageSteps.end()) {
            step.kind = messageStep->second;
            return parseMessageStep(keyword, rest, step);
        }
        std::vector<std::string> words;
        std::string why;
        if (!splitWords(rest, words, why)) return why;
        if (keyword == "pause") return parsePause(words, step);
        if (keyword == "session") return parseSession(words, step);
        if (keyword == "sessions") return parseSessions(words, step);
        if (keyword == "lobby") return parseLobby(words, step);
        if (keyword == "click") return parseClick(words, step);
        if (keyword == "press") return parsePress(words, step);
        if (keyword == "act") return parseAct(words, step);
        if (keyword == "check") return parseCheck(words, step);
        if (keyword == "state") return parseState(words, step);
        if (keyword == "gametype") return parseGameType(words, step);
        if (keyword == "tournament") return parseTournament(words, step);
        if (keyword == "account") return parseAccount(words, step);
        if (keyword == "answer") return parseAnswer(words, step);
        if (keyword == "screenshot") return parseScreenshot(words, step);
        if (keyword == "movie") return parseMovie(words, step);
        if (keyword == "type") return parseType(words, step);
        if (keyword == "tick") return parseTick(words, step);
        if (keyword == "finaltable") return parseFinalTable(words, step);
        if (keyword == "ranking") return parseRanking(words, step);
        if (keyword == "series") return parseSeries(words, step);
        if (keyword == "tourstate") return parseTourState(words, step);
        if (keyword == "prizes") return parsePrizes(words, step);
        // The names in this text are kept by hand: a new step needs both a branch above and its
        // name here.
        return "unknown step '" + keyword +
               "' (expected server, expect, forbid, never, pause, session, sessions, lobby, "
               "click, press, type, tick, act, check, state, gametype, tournament, account, "
               "finaltable, ranking, series, tourstate, prizes, answer, screenshot, movie or "
               "include)";
    }

    // [@SERVER] MESSAGE; only server messages take no destination.
    std::string parseMessageStep(const std::string& keyword, const std::string& rest, Step& step) {
        std::string message = rest;
        // For a server step a leading '@' is not looked at here and goes to the message parser
        // with the rest.
        if (!rest.empty() && rest[0] == '@' && step.kind != Step::Server) {
            std::vector<std::string> words;
            std::string why;
            if (!splitWords(rest.substr(1), words, why)) return why;
            // The test of rest[1] refuses a blank after '@'; splitWords alone would skip it and
            // take the next word as the address.
            if (words.empty() || std::isspace(static_cast<unsigned char>(rest[1])) ||
                !parseText(words[0], step.server) || step.server.empty())
                return "@ needs a server address (a bare word or a quoted text)";
            step.scoped = true;
            // The message starts behind the address. In `@host 5 x` the word ends before index 5
            // and the message starts at 6, so restColumn_ moves on by 6 and reported columns still
            // fit the raw line.
            const size_t after = rest.find(words[0]) + words[0].size();
            message = trim(rest.substr(after));
            restColumn_ += rest.find(message, after);
        }
        if (message.empty()) return keyword + " needs a message (type and fields)";
        std::string why;
        step.message = vtl::Message::fromString(message, why);
        // The reason counts columns within the message, so it is converted to columns of the line
        // first.
        if (!step.message) return "malformed message: " + inLineColumns(why);
        return "";
    }

    std::string parsePause(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Pause;
        // Negative pauses and those above kLongestPauseMs are refused; 0 is allowed.
        if (words.size() != 1 || !parseNumber(words[0], step.milliseconds) ||
            step.milliseconds < 0 || step.milliseconds > kLongestPauseMs)
            return "pause needs one number of milliseconds (0 to " +
                   std::to_string(kLongestPauseMs) + ", one day)";
        return "";
    }

    std::string parseSession(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Session;
        if (words.empty() || !isName(words[0]))
            return "session needs a name (a letter, then letters, digits, '_' or '-')";
        SessionDefinition& s = step.session;
        s.name = words[0];
        // A name can be defined once in the whole scenario, includes counted. The message gives
        // just the line when the earlier definition is in the same file, and file and line
        // otherwise.
        auto known = defined_.find(s.name);
        if (known != defined_.end())
            return "session '" + s.name + "' is already defined at " +
                   (known->second.file == file_ ? "line " : known->second.file + ":") +
                   std::to_string(known->second.line);
        std::map<std::string, bool> given;
        for (size_t i = 1; i < words.size(); ++i) {
            // The first '=' separates key and value, so a value may hold further ones.
            size_t eq = words[i].find('=');
            if (eq == std::string::npos) return "'" + words[i] + "' is not key=value";
            std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
            // Looking up a new key creates it as false, so the first use passes and a second is
            // refused.
            if (given[key]) return "'" + key + "' given twice";
            given[key] = true;
            std::string problem = setSessionValue(s, key, value);
            if (!problem.empty()) return problem;
        }
        // kind is the one value that must be given; the others keep the defaults of
        // SessionDefinition.
        if (!given["kind"]) return "session '" + s.name + "' needs kind=<0..3>";
        // Entered last, so a line with a bad value defines nothing, and later steps that use the
        // name are reported as well.
        defined_[s.name] = {file_, step.line};
        return "";
    }

    // Parses the value straight into the field of `s` that the key names. A bad value may leave
    // that field changed, which does no harm because parseLine drops the step.
    static std::string setSessionValue(SessionDefinition& s, const std::string& key,
                                       const std::string& value) {
        bool ok = true;
        if (key == "kind") ok = parseInt32(value, s.kind);
        else if (key == "state") ok = parseInt32(value, s.state);
        else if (key == "ss") ok = parseNumber(value, s.sessionId);
        else if (key == "gm") ok = parseNumber(value, s.gameId);
        else if (key == "gt") ok = parseInt32(value, s.gameTypeId);
        else if (key == "to") ok = parseInt32(value, s.tourId);
        else if (key == "se") ok = parseInt32(value, s.seriesId);
        else if (key == "server") ok = parseText(value, s.server);
        else if (key == "rest") ok = parseInt32(value, s.rest) && (s.rest == 0 || s.rest == 1);
        else
            return "unknown session value '" + key +
                   "' (expected kind, state, ss, gm, gt, to, se, server or rest)";
        if (!ok) return "bad value for '" + key + "': '" + value + "'";
        return "";
    }

    std::string parseSessions(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Sessions;
        // An empty list of names is accepted and gives a step without sessions. Names are kept in
        // the order written.
        for (const auto& name : words) {
            if (!defined_.count(name)) return unknownSession(name);
            for (const auto& earlier : step.sessions)
                if (earlier == name) return "session '" + name + "' listed twice";
            step.sessions.push_back(name);
        }
        return "";
    }

    std::string parseLobby(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Lobby;
        if (words.size() != 2 || !parseInt32(words[0], step.lobbyCode))
            return "lobby needs a command code and a value (a number or a session name)";
        // A number is tried first; just when that fails is the word looked up as a session.
        // lobbySession is set in that second case alone.
        if (parseNumber(words[1], step.lobbyValue)) return "";
        if (!defined_.count(words[1]))
            return "lobby value '" + words[1] + "' is neither a number nor a session defined above";
        step.lobbySession = words[1];
        return "";
    }

    std::string parseClick(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Click;
        // Both coordinates are read into locals, so the step gets them when the pair is valid and
        // not before.
        int32_t x = -1, y = -1;
        if (words.size() != 2 || !parseInt32(words[0], x) || !parseInt32(words[1], y) || x < 0 ||
            y < 0)
            return "click needs two table coordinates x y (0 or more)";
        step.x = x;
        step.y = y;
        return "";
    }

    // press NAME: a button of a window, by the name its layout gives it.
    std::string parsePress(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Press;
        // Just the form of the name is tested here; whether a window has such a button is not
        // known while parsing.
        if (words.size() != 1 || !isName(words[0]))
            return "press needs one button name, as its layout names it (e.g. ID_MJ_TITLE_EXIT)";
        step.button = words[0];
        return "";
    }

    std::string parseAct(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Act;
        if (words.size() < 2) return "act needs a session name and an action (e.g. act table1 discard 1B)";
        // The action words are joined with single blanks: `act table1 discard 1B` gives the
        // session "table1" and the line "discard 1B". The action itself is not checked here.
        for (size_t i = 1; i < words.size(); ++i) step.actLine += (i > 1 ? " " : "") + words[i];
        return knownSession(words[0], step.actSession);
    }

    // check result CODE | check state NAME CODE | check closed NAME REASON [TEXT]
    std::string parseCheck(const std::vector<std::string>& words, Step& step) {
        // The first word chooses the form, and each form has its own word count and value range.
        step.kind = Step::Check;
        const std::string usage =
            "check needs result CODE, state SESSION CODE, closed SESSION REASON [TEXT] or "
            "window NAME shown|hidden|enabled|disabled|absent";
        if (words.empty()) return usage;
        if (words[0] == "window") return parseCheckWindow(words, step);
        if (words[0] == "result") {
            step.check = Step::CheckResult;
            if (words.size() != 2 || !parseInt32(words[1], step.code) || step.code < -1 ||
                step.code > 4)
                return "check result needs one result code (-1 to 4)";
            return "";
        }
        if (words[0] != "state" && words[0] != "closed") return usage;
        step.check = words[0] == "state" ? Step::CheckState : Step::CheckClosed;
        // A closed check may carry a close text as a fourth word; a state check has exactly three.
        const size_t most = step.check == Step::CheckClosed ? 4 : 3;
        if (words.size() < 3 || words.size() > most || !parseInt32(words[2], step.code))
            return usage;
        if (words.size() == 4) {
            // A bare word is refused here although parseText is used, so the close text has to
            // start with a quote. hasText then records that a text was given and is to be
            // compared.
            if (words[3].empty() || words[3][0] != '"' || !parseText(words[3], step.closeText))
                return "the close text must be a quoted text";
            step.hasText = true;
        }
        // The session is looked up last, so a malformed line is reported as such before an unknown
        // name is.
        return knownSession(words[1], step.target);
    }

    std::string parseState(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::State;
        if (words.size() != 2 || !parseInt32(words[1], step.code))
            return "state needs a session name and a state code";
        // The code was read above with no range test beyond that of a 32-bit number; the session
        // must be defined already.
        return knownSession(words[0], step.target);
    }

    std::string parseGameType(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::GameType;
        if (words.size() < 2 || !parseInt32(words[0], step.recordId) || step.recordId < 1)
            return "gametype needs a game type id (above 0) and key=value settings";
        // The settings start at word 1, behind the id. A line with the id alone has been refused
        // above.
        return parseSettings(RecordKind::GameType, words, 1, step);
    }

    // tournament to=ID|se=ID [to=... se=...] key=value...
    std::string parseTournament(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Tournament;
        std::vector<std::string> rest;
        // The ids may stand anywhere among the settings: `tournament key=value to=5` leaves just
        // `key=value` in `rest` for parseSettings.
        std::string problem = takeTournamentIds(words, step.lobbyData, rest);
        if (!problem.empty()) return problem;
        step.tourId = step.lobbyData.tourId;
        step.seriesId = step.lobbyData.seriesId;
        // One of the two ids is enough, and both may be given; an id not given is still 0.
        if (step.tourId < 1 && step.seriesId < 1)
            return "tournament needs to=<TourID> or se=<SeriesID> (above 0) and key=value settings";
        return parseSettings(RecordKind::Tournament, rest, 0, step);
    }

    std::string parseAccount(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Account;
        // Unlike a game type id, an account id has no lower bound here.
        if (words.size() < 2 || !parseInt32(words[0], step.recordId))
            return "account needs an account id and key=value settings (state, balance)";
        return parseSettings(RecordKind::Account, words, 1, step);
    }

    std::string parseAnswer(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Answer;
        const std::string usage =
            "answer needs 1 (the first button), 2 (the second), 0 (closed) or timeout";
        if (words.size() != 1) return usage;
        if (words[0] == "timeout") {
            // The timeout shares `code` with the button numbers 0 to 2, marked by a constant of
            // its own.
            step.code = Step::kLeaveToTimeout;
            return "";
        }
        if (!parseInt32(words[0], step.code) || step.code < 0 || step.code > 2) return usage;
        return "";
    }

    std::string parseScreenshot(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Screenshot;
        std::wstring file;
        // The ending is tested on the converted name, the same form that is stored in the step.
        if (words.size() != 1 || !parseText(words[0], file) || !isPngFileName(vtl::toAnsi(file)))
            return "screenshot needs one file name ending in .png (a bare word or a quoted text)";
        step.file = vtl::toAnsi(file);
        return "";
    }

    // movie FILE FUNCTION [ARGS...]: the movie is named by its file name, as
    // its container keeps it; folders given are not compared.
    std::string parseMovie(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Movie;
        if (words.size() < 2 || !parseText(words[0], step.movie) ||
            !parseText(words[1], step.function))
            return "movie needs a movie file, a function and its arguments "
                   "(e.g. movie action.swf FUNCTION \"first\" 2)";
        // Without a '/' find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
        // kept. "art/action.swf" becomes "action.swf".
        step.movie = step.movie.substr(step.movie.find_last_of(L'/') + 1);
        // Tested after the folders are cut off, since "art/" passes the earlier tests and leaves
        // an empty name.
        if (step.movie.empty() || step.function.empty())
            return "movie needs a movie file name and a function name, neither empty";
        // The arguments stay texts, numbers included; a function without any is allowed.
        for (size_t i = 2; i < words.size(); ++i) {
            std::wstring argument;
            if (!parseText(words[i], argument)) return "malformed argument " + words[i];
            step.arguments.push_back(std::move(argument));
        }
        return "";
    }

    // check window NAME shown|hidden|enabled|disabled|absent
    std::string parseCheckWindow(const std::vector<std::string>& words, Step& step) {
        step.check = Step::CheckWindow;
        static const std::map<std::string, Step::WindowState> states = {
            {"shown", Step::Shown}, {"hidden", Step::Hidden},
            {"enabled", Step::Enabled}, {"disabled", Step::Disabled},
            {"absent", Step::Absent}};
        std::wstring name;
        // A wrong word count is treated like an unknown state, so both give the same usage text,
        // and words[2] is not read when it does not exist.
        auto state = words.size() == 3 ? states.find(words[2]) : states.end();
        // The window goes through parseText and not isName, because a title may hold blanks and
        // needs quotes then.
        if (state == states.end() || !parseText(words[1], name) || name.empty())
            return "check window needs a window (a class, a layout name or a title, a bare word "
                   "or a quoted text) and shown, hidden, enabled, disabled or absent";
        step.control = vtl::toAnsi(name);
        step.windowState = state->second;
        return "";
    }

    // type NAME TEXT: the keys the user types into a text control.
    std::string parseType(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Type;
        // The text must not be empty, while a quoted one may hold "\n" for the Enter key, which
        // typeText acts on key by key.
        if (words.size() != 2 || !isName(words[0]) || !parseText(words[1], step.typed) ||
            step.typed.empty())
            return "type needs a text control's name, as its layout names it, and one text that "
                   "is not empty (a bare word or a quoted text; \\n in it is Enter)";
        step.control = words[0];
        return "";
    }

    // tick NAME 0|1: the user clicks a check box into that state.
    std::string parseTick(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Tick;
        if (words.size() != 2 || !isName(words[0]) || (words[1] != "0" && words[1] != "1"))
            return "tick needs a check box's name, as its layout names it, and 0 (clear) or 1 "
                   "(ticked)";
        step.control = words[0];
        // The word is known to be "0" or "1" here, so the comparison gives the code 0 or 1.
        step.code = words[1] == "1";
        return "";
    }

    // finaltable to=ID [ready=0|1] [NAME:CHIPS...]: the entries replace the list.
    std::string parseFinalTable(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::FinalTable;
        LobbyData& data = step.lobbyData;
        const std::string usage =
            "finaltable needs to=<TourID> (above 0), then ready=0|1 and the entries NAME:CHIPS "
            "(a name, a bare word or a quoted text, and its chips), as many as the table holds";
        // The words may come in any order; a prefix decides what each one is. A player name that
        // starts with "to=" or "ready=" has to be quoted, since the word then starts with the
        // quote and is read as an entry.
        for (const std::string& word : words) {
            if (word.rfind("to=", 0) == 0) {
                // An id of 0 is refused, so 0 can stand for "not given yet", and a second to= is
                // recognised by the id being set.
                if (data.tourId != 0 || !parseInt32(word.substr(3), data.tourId) || data.tourId < 1)
                    return badValue(word);
            } else if (word.rfind("ready=", 0) == 0) {
                if (data.ready || (word != "ready=0" && word != "ready=1")) return badValue(word);
                data.ready = word == "ready=1";
            } else {
                std::vector<std::string> fields;
                vtl::FinalTableEntry entry;
                // Exactly two fields are needed, so a name holding ':' must be quoted: `"A:B":500`
                // is the name A:B with 500 chips.
                if (!colonFields(word, fields) || fields.size() != 2 ||
                    !parseText(fields[0], entry.name) || !parseNumber(fields[1], entry.chips))
                    return "'" + word + "' is no final-table entry NAME:CHIPS";
                data.finalTable.push_back(entry);
            }
        }
        // The id is tested after the loop because it may stand behind the entries. A table without
        // entries is accepted.
        return data.tourId < 1 ? usage : "";
    }

    // ranking to=ID [count=N] [from=INDEX] [me=RANK:POINTS:ENTRY] [NICKNAME:POINTS[:ENTRY]...]
    std::string parseRanking(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Ranking;
        LobbyData& data = step.lobbyData;
        std::map<std::string, bool> given;
        for (const std::string& word : words) {
            const std::string key = word.substr(0, word.find('='));
            // A word with '=' is a setting just for these four keys, so a nickname may hold one:
            // `a=b:500` is a row with the nickname a=b.
            const bool setting = word.find('=') != std::string::npos &&
                                 (key == "to" || key == "count" || key == "from" || key == "me");
            if (!setting) {
                std::string problem = parseRankingRow(word, data);
                if (!problem.empty()) return problem;
                continue;
            }
            if (given[key]) return "'" + key + "' given twice";
            given[key] = true;
            const std::string value = word.substr(key.size() + 1);
            int32_t number = 0;
            if (key == "me") {
                if (!parseMyRank(value, data)) return "bad value for 'me': '" + value +
                                                      "' (expected RANK:POINTS:ENTRY)";
            } else if (!parseInt32(value, number) || number < (key == "to" ? 1 : 0)) {
                // to must be at least 1, while count and from may be 0; from is an index, so 0
                // means the first rank.
                return badValue(word);
            } else if (key == "to") {
                data.tourId = number;
            } else if (key == "count") {
                data.count = number;
            } else {
                data.from = number;
            }
        }
        if (data.tourId < 1)
            return "ranking needs to=<TourID> (above 0), then count=N, from=INDEX, "
                   "me=RANK:POINTS:ENTRY and the rows NICKNAME:POINTS[:ENTRY] from that index on";
        // The sum is taken in 64 bits, because a large `from` plus the rows could overflow 32.
        // With from=10 and three rows the ranks are 11, 12 and 13, and the last one must not pass
        // kHighestRank.
        if (int64_t(data.from) + int64_t(data.rows.size()) > kHighestRank)
            return "ranking rows go up to rank " + std::to_string(kHighestRank) + " (index " +
                   std::to_string(kHighestRank - 1) + ")";
        // A row without its entry id takes its rank.
        for (size_t i = 0; i < data.rows.size(); ++i)
            if (data.rows[i].entryId == 0) data.rows[i].entryId = static_cast<uint16_t>(data.from + i + 1);
        return "";
    }

    static std::string parseRankingRow(const std::string& word, LobbyData& data) {
        std::vector<std::string> fields;
        RankingRowData row;
        // 0 marks a row without an entry id, as a given one must be at least 1. parseRanking
        // replaces it once all words are read, because from= may come after the rows.
        int64_t entry = 0;
        const bool ok = colonFields(word, fields) && (fields.size() == 2 || fields.size() == 3) &&
                        parseText(fields[0], row.nickname) && parseNumber(fields[1], row.points) &&
                        (fields.size() == 2 || (parseNumber(fields[2], entry) && entry >= 1 &&
                                                entry <= 0xFFFE));
        if (!ok)
            return "'" + word + "' is no ranking row NICKNAME:POINTS[:ENTRY] (entry 1 to 65534)";
        row.entryId = static_cast<uint16_t>(entry);
        data.rows.push_back(row);
        return "";
    }

    // Fills a local record and copies it to `data` after all tests, so a bad value leaves
    // `data.me` as it was. The entry may be 0 to 65535 here, a wider range than that of the rows.
    static bool parseMyRank(const std::string& value, LobbyData& data) {
        std::vector<std::string> fields;
        int64_t rank = 0, entry = 0;
        MyRankData me;
        // The numbers are read in 64 bits and tested before they are narrowed: an entry of 65536
        // is refused and does not wrap to 0.
        if (!colonFields(value, fields) || fields.size() != 3 || !parseNumber(fields[0], rank) ||
            rank < -1 || rank > kHighestRank || !parseNumber(fields[1], me.points) ||
            !parseNumber(fields[2], entry) || entry < 0 || entry > 0xFFFF)
            return false;
        me.rank = static_cast<int16_t>(rank);
        me.entryId = static_cast<uint16_t>(entry);
        data.me = me;
        return true;
    }

    // series se=ID [NICKNAME:LEVEL...]: the members replace the list.
    std::string parseSeries(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Series;
        LobbyData& data = step.lobbyData;
        for (const std::string& word : words) {
            if (word.rfind("se=", 0) == 0) {
                // As 0 is never a valid id, a seriesId other than 0 means that se= was already
                // given.
                if (data.seriesId != 0 || !parseInt32(word.substr(3), data.seriesId) ||
                    data.seriesId < 1)
                    return badValue(word);
                continue;
            }
            std::vector<std::string> fields;
            vtl::SeriesRankingEntry member;
            int64_t level = 0;
            // The level may be negative, but has to fit 16 bits: 32767 passes, and 32768 is
            // refused instead of wrapping to -32768 in the cast below.
            if (!colonFields(word, fields) || fields.size() != 2 ||
                !parseText(fields[0], member.nickname) || !parseNumber(fields[1], level) ||
                level < std::numeric_limits<int16_t>::min() || level > std::numeric_limits<int16_t>::max())
                return "'" + word + "' is no series member NICKNAME:LEVEL";
            member.level = static_cast<int16_t>(level);
            data.members.push_back(member);
        }
        // An id without members is accepted and gives an empty list.
        if (data.seriesId < 1)
            return "series needs se=<SeriesID> (above 0) and the members NICKNAME:LEVEL";
        return "";
    }

    // tourstate to=ID|se=ID key=value...: the tournament's state record.
    std::string parseTourState(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::TourState;
        std::vector<std::string> rest;
        std::string problem = takeTournamentIds(words, step.lobbyData, rest);
        if (!problem.empty()) return problem;
        if (step.lobbyData.tourId < 1 && step.lobbyData.seriesId < 1)
            return "tourstate needs to=<TourID> or se=<SeriesID> (above 0) and key=value settings";
        // With the ids taken out, `rest` holds just the settings and is read from word 0; if none
        // are left, parseSettings refuses the line.
        return parseSettings(RecordKind::TournamentState, rest, 0, step);
    }

    // prizes to=ID|se=ID [places=N] [KIND:FIRST:LAST[:TEXT]...]: the prizes
    // replace the list.
    std::string parsePrizes(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Prizes;
        LobbyData& data = step.lobbyData;
        std::vector<std::string> rest;
        // The ids are taken out first, so places= and the prizes can be told apart in what is
        // left.
        std::string problem = takeTournamentIds(words, data, rest);
        if (!problem.empty()) return problem;
        for (const std::string& word : rest) {
            if (word.rfind("places=", 0) == 0) {
                int32_t places = 0;
                if (data.places || !parseInt32(word.substr(7), places) || places < 0)
                    return badValue(word);
                data.places = places;
                continue;
            }
            std::vector<std::string> fields;
            PrizeData prize;
            int64_t first = 0, last = 0;
            // Both places are inclusive, and one place is written twice: `1:2:2` is kind 1 for
            // place 2 alone, `1:1:3` covers places 1 to 3. The fourth field is read just when
            // there is one, and a text holding ':' must be quoted.
            const bool ok = colonFields(word, fields) && (fields.size() == 3 || fields.size() == 4) &&
                            parseInt32(fields[0], prize.kind) && parseNumber(fields[1], first) &&
                            parseNumber(fields[2], last) && first >= 1 && last >= first &&
                            last <= kHighestRank &&
                            (fields.size() == 3 || parseText(fields[3], prize.text));
            if (!ok)
                return "'" + word + "' is no prize KIND:FIRST:LAST[:TEXT] (places 1 to " +
                       std::to_string(kHighestRank) + ", the first not after the last)";
            prize.firstRank = static_cast<int16_t>(first);
            prize.lastRank = static_cast<int16_t>(last);
            data.prizes.push_back(prize);
        }
        // Tested last, so a malformed prize is reported before a missing id.
        if (data.tourId < 1 && data.seriesId < 1)
            return "prizes needs to=<TourID> or se=<SeriesID> (above 0), then places=N and the "
                   "prizes KIND:FIRST:LAST[:TEXT]";
        return "";
    }

    // Takes to=ID and se=ID (each once, above 0) into `data`; the other
    // words go to `rest`.
    static std::string takeTournamentIds(const std::vector<std::string>& words, LobbyData& data,
                                         std::vector<std::string>& rest) {
        for (const auto& word : words) {
            // rfind with position 0 can match at the start alone, which makes it a prefix test.
            const bool tour = word.rfind("to=", 0) == 0, series = word.rfind("se=", 0) == 0;
            if (!tour && !series) {
                rest.push_back(word);
                continue;
            }
            // The reference picks the field to fill, so one test serves both ids. 0 means not
            // given yet: `to=5 se=7` passes, `to=5 to=6` is refused at the second word.
            int32_t& id = tour ? data.tourId : data.seriesId;
            if (id != 0 || !parseInt32(word.substr(3), id) || id < 1) return badValue(word);
        }
        return "";
    }

    // "bad value for 'key': 'value'"
    static std::string badValue(const std::string& word) {
        // Callers pass words that hold a '='; the first one splits the word, so "to=a=b" reports
        // the value "a=b".
        const size_t eq = word.find('=');
        return "bad value for '" + word.substr(0, eq) + "': '" + word.substr(eq + 1) + "'";
    }

    std::string parseSettings(RecordKind kind, const std::vector<std::string>& words,
                              size_t first, Step& step) {
        // `first` skips the words in front of the settings. A step without settings is refused,
        // since it would change nothing.
        if (first >= words.size()) return "no key=value settings given";
        for (size_t i = first; i < words.size(); ++i) {
            Setting setting;
            std::string problem = parseRecordSetting(kind, words[i], setting);
            if (!problem.empty()) return problem;
            // Compared by the key that parseRecordSetting stored, so a key given twice is refused
            // whatever its values are.
            for (const auto& earlier : step.settings)
                if (earlier.key == setting.key) return "'" + setting.key + "' given twice";
            step.settings.push_back(std::move(setting));
        }
        return "";
    }

    // Takes the name of a session defined above into `into`; else the reason.
    std::string knownSession(const std::string& name, std::string& into) const {
        if (!defined_.count(name)) return unknownSession(name);
        into = name;
        return "";
    }
    static std::string unknownSession(const std::string& name) {
        return "session '" + name + "' is not defined above";
    }

    // The message parser counts columns from the message's start; reports
    // count them from the start of the line.
    std::string inLineColumns(const std::string& why) const {
        const std::string marker = " at column ";
        // The last occurrence is taken, because the reason may quote text from the message that
        // holds the same words.
        size_t at = why.rfind(marker);
        // A reason without a column, or a step without arguments to count from, is passed on
        // unchanged.
        if (at == std::string::npos || restColumn_ == std::string::npos) return why;
        int64_t column = 0;
        if (!parseNumber(why.substr(at + marker.size()), column)) return why;
        // With the message starting at index 9 of the line, " at column 3" becomes " at column
        // 12".
        return why.substr(0, at + marker.size()) + std::to_string(column + restColumn_);
    }

    // Where a session was defined, kept so that a second definition can point to the first.
    struct Definition {
        std::string file;
        int line;
    };
    // Held by reference, so the caller's reader must live as long as the Parser; the bounds are
    // copied.
    const ScenarioReader& reader_;
    const ScenarioBounds bounds_;
    std::string file_;                 // the file being read
    std::vector<std::string> reading_;  // it and the files that include it
    // Set anew for each counted line and moved on by parseMessageStep when a server address comes
    // first; npos when there is nothing to point at.
    size_t restColumn_ = 0;  // where the step's arguments start in the raw line
    // The whole scenario so far, each file counted as often as it is read.
    int stepLines_ = 0;
    // Grows by the size of each file when its parsing starts, so include can test the next file
    // against the total.
    size_t textRead_ = 0;
    bool overBound_ = false;  // one of them crossed its bound: nothing more is read
    std::map<std::string, Definition> defined_;  // session name -> its definition
    std::vector<std::string> errors_;
};

}  // namespace

bool readScenarioFile(const std::string& path, std::string& text, std::string& why) {
    // Any result other than Done counts as failure, with `why` perhaps telling the reason.
    return vtl::readBoundedFile(path, kLargestScenarioFile, text, why) == vtl::FileRead::Done;
}

bool parseScenario(const std::string& text, const std::string& file, Scenario& out,
                   std::vector<std::string>& errors, const ScenarioReader& reader,
                   const ScenarioBounds& bounds) {
    Parser parser(reader, bounds);
    std::vector<Step> steps;
    parser.parseFile(text, file, steps);
    errors = parser.errors();
    // `out` is cleared before the errors are looked at, so a scenario with a fault comes back
    // empty and not half filled. `errors` is replaced, not added to.
    out = Scenario();
    if (!errors.empty()) return false;
    out.file = file;
    out.steps = std::move(steps);
    return true;
}

bool loadScenario(const std::string& path, Scenario& out, std::vector<std::string>& errors) {
    std::string text, why;
    if (!readScenarioFile(path, text, why)) {
        out = Scenario();
        // No line has been read yet, so this one error names the file alone, and it replaces
        // whatever `errors` held.
        errors = {path + ": cannot read the scenario file" + reasonAfter(why)};
        return false;
    }
    // The path is also the file name in messages and the folder from which includes are resolved.
    return parseScenario(text, path, out, errors);
}

std::string stepLocation(const Scenario& scenario, const Step& step) {
    // A step from an include names its own file, such as "common.txt:12"; the scenario's file
    // stands in when the step has no source.
    return (step.source.empty() ? scenario.file : step.source) + ":" + std::to_string(step.line);
}

}  // namespace devhost
