#include "Scenario.h"

#include <cctype>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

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

std::string trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Words separated by blanks; a quoted text (with \" and \\ escapes) stays
// inside its word.
bool splitWords(const std::string& text, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        std::string word;
        bool quoted = false;
        while (i < text.size() && (quoted || !std::isspace(static_cast<unsigned char>(text[i])))) {
            char c = text[i++];
            word += c;
            if (quoted && c == '\\' && i < text.size()) {
                word += text[i++];
            } else if (c == '"') {
                quoted = !quoted;
            }
        }
        if (quoted) {
            error = "unterminated text in '" + word + "'";
            return false;
        }
        words.push_back(word);
    }
    return true;
}

// Decimal or 0x-hexadecimal, with an optional sign; the whole word.
bool parseNumber(const std::string& word, int64_t& out) {
    if (word.empty()) return false;
    size_t pos = 0;
    bool negative = false;
    if (word[0] == '-' || word[0] == '+') {
        negative = word[0] == '-';
        pos = 1;
    }
    int base = 10;
    if (word.compare(pos, 2, "0x") == 0 || word.compare(pos, 2, "0X") == 0) {
        base = 16;
        pos += 2;
    }
    if (pos >= word.size()) return false;
    uint64_t value = 0;
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    for (; pos < word.size(); ++pos) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(word[pos])));
        int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'a' && c <= 'f')                   ? c - 'a' + 10
                                                               : 99;
        if (digit >= base) return false;
        if (value > (limit - digit) / base) return false;
        value = value * base + digit;
    }
    out = negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
    return true;
}

bool parseInt32(const std::string& word, int32_t& out) {
    int64_t v = 0;
    if (!parseNumber(word, v) || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

// A bare word or a quoted text, as wide text.
bool parseText(const std::string& value, std::wstring& out) {
    if (value.empty() || value[0] != '"') {
        out = vtl::toUnicode(value);
        return true;
    }
    if (value.size() < 2 || value.back() != '"') return false;
    std::string inner;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        char c = value[i];
        if (c == '\\') {
            if (i + 2 >= value.size()) return false;
            c = value[++i];
            if (c != '"' && c != '\\') return false;
        }
        inner += c;
    }
    out = vtl::toUnicode(inner);
    return true;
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
        if (keyword == "server" || keyword == "expect") {
            step.kind = keyword == "server" ? Step::Server : Step::Expect;
            if (rest.empty()) return keyword + " needs a message (type and fields)";
            std::string why;
            step.message = vtl::Message::fromString(rest, why);
            if (!step.message) return "malformed message: " + inLineColumns(why);
            return "";
        }
        std::vector<std::string> words;
        std::string why;
        if (!splitWords(rest, words, why)) return why;
        if (keyword == "pause") return parsePause(words, step);
        if (keyword == "session") return parseSession(words, step);
        if (keyword == "sessions") return parseSessions(words, step);
        if (keyword == "lobby") return parseLobby(words, step);
        if (keyword == "click") return parseClick(words, step);
        if (keyword == "act") return parseAct(words, step);
        return "unknown step '" + keyword +
               "' (expected server, expect, pause, session, sessions, lobby, click or act)";
    }

    std::string parsePause(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Pause;
        if (words.size() != 1 || !parseNumber(words[0], step.milliseconds) ||
            step.milliseconds < 0)
            return "pause needs one number of milliseconds (0 or more)";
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
        else
            return "unknown session value '" + key +
                   "' (expected kind, state, ss, gm, gt, to, se or server)";
        if (!ok) return "bad value for '" + key + "': '" + value + "'";
        return "";
    }

    std::string parseSessions(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Sessions;
        for (const auto& name : words) {
            if (!defined_.count(name)) return "session '" + name + "' is not defined above";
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

    std::string parseAct(const std::vector<std::string>& words, Step& step) {
        step.kind = Step::Act;
        if (words.size() < 2) return "act needs a session name and an action (e.g. act table1 discard 1B)";
        if (!defined_.count(words[0])) return "session '" + words[0] + "' is not defined above";
        step.actSession = words[0];
        for (size_t i = 1; i < words.size(); ++i) step.actLine += (i > 1 ? " " : "") + words[i];
        return "";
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
