#include "Scenario.h"

#include <cctype>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "ScenarioWords.h"
#include "vtl/Text.h"

namespace devhost {

namespace {

// Drops a '#' comment; a '#' inside a quoted text is kept.
std::string stripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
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

bool isName(const std::string& word) {
    if (word.empty() || !(std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_'))
        return false;
    for (char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

class Parser {
public:
    explicit Parser(const std::string& file) : file_(file) {}

    void parseLine(const std::string& raw, int line, std::vector<Step>& steps) {
        std::string text = trim(stripComment(raw));
        if (text.empty()) return;
        Step step;
        step.line = line;
        step.text = text;
        std::string keyword = text.substr(0, text.find_first_of(" \t"));
        std::string rest = trim(text.substr(keyword.size()));
        restColumn_ = raw.find(rest.empty() ? keyword : rest, raw.find(keyword) + keyword.size());
        std::string error = parseStep(keyword, rest, step);
        if (!error.empty()) {
            errors_.push_back(file_ + ":" + std::to_string(line) + ": " + error);
            return;
        }
        steps.push_back(std::move(step));
    }

    const std::vector<std::string>& errors() const { return errors_; }

private:
    // The reason the step is malformed, or "" when it is not.
    std::string parseStep(const std::string& keyword, const std::string& rest, Step& step) {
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
        return "unknown step '" + keyword +
               "' (expected server, expect, forbid, never, pause, session, sessions, lobby, "
               "click, press, act, check, state, gametype, tournament, account, answer, screenshot "
               "or movie)";
    }

    // [@SERVER] MESSAGE; only server messages take no destination.
    std::string parseMessageStep(const std::string& keyword, const std::string& rest, Step& step) {
        std::string message = rest;
        if (!rest.empty() && rest[0] == '@' && step.kind != Step::Server) {
            std::vector<std::string> words;
            std::string why;
            if (!splitWords(rest.substr(1), words, why)) return why;
            if (words.empty() || std::isspace(static_cast<unsigned char>(rest[1])) ||
                !parseText(words[0], step.server) || step.server.empty())
                return "@ needs a server address (a bare word or a quoted text)";
            step.scoped = true;
            const size_t after = rest.find(words[0]) + words[0].size();
            message = trim(rest.substr(after));
            restColumn_ += rest.find(message, after);
        }
        if (message.empty()) return keyword + " needs a message (type and fields)";
        std::string why;
        step.message = vtl::Message::fromString(message, why);
        if (!step.message) return "malformed message: " + inLineColumns(why);
        return "";
    }

    std::string parsePause(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Pause;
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
        auto known = defined_.find(s.name);
        if (known != defined_.end())
            return "session '" + s.name + "' is already defined at line " +
                   std::to_string(known->second);
        std::map<std::string, bool> given;
        for (size_t i = 1; i < words.size(); ++i) {
            size_t eq = words[i].find('=');
            if (eq == std::string::npos) return "'" + words[i] + "' is not key=value";
            std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
            if (given[key]) return "'" + key + "' given twice";
            given[key] = true;
            std::string problem = setSessionValue(s, key, value);
            if (!problem.empty()) return problem;
        }
        if (!given["kind"]) return "session '" + s.name + "' needs kind=<0..3>";
        defined_[s.name] = step.line;
        return "";
    }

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
        if (parseNumber(words[1], step.lobbyValue)) return "";
        if (!defined_.count(words[1]))
            return "lobby value '" + words[1] + "' is neither a number nor a session defined above";
        step.lobbySession = words[1];
        return "";
    }

    std::string parseClick(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Click;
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
        if (words.size() != 1 || !isName(words[0]))
            return "press needs one button name, as its layout names it (e.g. ID_MJ_TITLE_EXIT)";
        step.button = words[0];
        return "";
    }

    std::string parseAct(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Act;
        if (words.size() < 2) return "act needs a session name and an action (e.g. act table1 discard 1B)";
        for (size_t i = 1; i < words.size(); ++i) step.actLine += (i > 1 ? " " : "") + words[i];
        return knownSession(words[0], step.actSession);
    }

    // check result CODE | check state NAME CODE | check closed NAME REASON [TEXT]
    std::string parseCheck(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Check;
        const std::string usage =
            "check needs result CODE, state SESSION CODE or closed SESSION REASON [TEXT]";
        if (words.empty()) return usage;
        if (words[0] == "result") {
            step.check = Step::CheckResult;
            if (words.size() != 2 || !parseInt32(words[1], step.code) || step.code < -1 ||
                step.code > 4)
                return "check result needs one result code (-1 to 4)";
            return "";
        }
        if (words[0] != "state" && words[0] != "closed") return usage;
        step.check = words[0] == "state" ? Step::CheckState : Step::CheckClosed;
        const size_t most = step.check == Step::CheckClosed ? 4 : 3;
        if (words.size() < 3 || words.size() > most || !parseInt32(words[2], step.code))
            return usage;
        if (words.size() == 4) {
            if (words[3].empty() || words[3][0] != '"' || !parseText(words[3], step.closeText))
                return "the close text must be a quoted text";
            step.hasText = true;
        }
        return knownSession(words[1], step.target);
    }

    std::string parseState(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::State;
        if (words.size() != 2 || !parseInt32(words[1], step.code))
            return "state needs a session name and a state code";
        return knownSession(words[0], step.target);
    }

    std::string parseGameType(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::GameType;
        if (words.size() < 2 || !parseInt32(words[0], step.recordId) || step.recordId < 1)
            return "gametype needs a game type id (above 0) and key=value settings";
        return parseSettings(RecordKind::GameType, words, 1, step);
    }

    // tournament to=ID|se=ID [to=... se=...] key=value...
    std::string parseTournament(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Tournament;
        std::vector<std::string> rest;
        for (const auto& word : words) {
            const bool tour = word.rfind("to=", 0) == 0, series = word.rfind("se=", 0) == 0;
            if (!tour && !series) {
                rest.push_back(word);
                continue;
            }
            int32_t& id = tour ? step.tourId : step.seriesId;
            if (id != 0 || !parseInt32(word.substr(3), id) || id < 1)
                return "bad value for '" + word.substr(0, 2) + "': '" + word.substr(3) + "'";
        }
        if (step.tourId < 1 && step.seriesId < 1)
            return "tournament needs to=<TourID> or se=<SeriesID> (above 0) and key=value settings";
        return parseSettings(RecordKind::Tournament, rest, 0, step);
    }

    std::string parseAccount(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Account;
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
            step.code = Step::kLeaveToTimeout;
            return "";
        }
        if (!parseInt32(words[0], step.code) || step.code < 0 || step.code > 2) return usage;
        return "";
    }

    std::string parseScreenshot(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Screenshot;
        std::wstring file;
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
        step.movie = step.movie.substr(step.movie.find_last_of(L'/') + 1);
        if (step.movie.empty() || step.function.empty())
            return "movie needs a movie file name and a function name, neither empty";
        for (size_t i = 2; i < words.size(); ++i) {
            std::wstring argument;
            if (!parseText(words[i], argument)) return "malformed argument " + words[i];
            step.arguments.push_back(std::move(argument));
        }
        return "";
    }

    std::string parseSettings(RecordKind kind, const std::vector<std::string>& words,
                              size_t first, Step& step) {
        if (first >= words.size()) return "no key=value settings given";
        for (size_t i = first; i < words.size(); ++i) {
            Setting setting;
            std::string problem = parseRecordSetting(kind, words[i], setting);
            if (!problem.empty()) return problem;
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
        size_t at = why.rfind(marker);
        if (at == std::string::npos || restColumn_ == std::string::npos) return why;
        int64_t column = 0;
        if (!parseNumber(why.substr(at + marker.size()), column)) return why;
        return why.substr(0, at + marker.size()) + std::to_string(column + restColumn_);
    }

    std::string file_;
    size_t restColumn_ = 0;  // where the step's arguments start in the raw line
    std::map<std::string, int> defined_;  // session name -> line of its definition
    std::vector<std::string> errors_;
};

}  // namespace

bool parseScenario(const std::string& text, const std::string& file, Scenario& out,
                   std::vector<std::string>& errors) {
    Parser parser(file);
    std::vector<Step> steps;
    std::istringstream lines(text);
    std::string raw;
    for (int line = 1; std::getline(lines, raw); ++line) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        parser.parseLine(raw, line, steps);
    }
    errors = parser.errors();
    out = Scenario();
    if (!errors.empty()) return false;
    out.file = file;
    out.steps = std::move(steps);
    return true;
}

bool loadScenario(const std::string& path, Scenario& out, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out = Scenario();
        errors = {path + ": cannot read the scenario file"};
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseScenario(text.str(), path, out, errors);
}

std::string stepLocation(const Scenario& scenario, const Step& step) {
    return scenario.file + ":" + std::to_string(step.line);
}

}  // namespace devhost
