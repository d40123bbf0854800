#pragma once
#include <string>
#include <vector>

#include "vtl/Log.h"

// Records written while it lives, as (level, text without the record prefix).
class HandLog {
public:
    struct Line {
        int level;
        std::string text;
    };

    std::vector<Line> lines() const {
        std::vector<Line> out;
        for (const std::string& record : capture_.records()) {
            size_t end = record.find("- ");
            int level = std::stoi(record.substr(0, record.find(' ')));
            out.push_back({level, end == std::string::npos ? record : record.substr(end + 2)});
        }
        return out;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Line& line : lines()) out.push_back(line.text);
        return out;
    }

    // The text as a record holds it: each inner line break goes on with a tab.
    static std::string asRecord(const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            out += text[i];
            if (text[i] == '\n' && i + 1 < text.size()) out += '\t';
        }
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }

    void clear() { capture_.clear(); }

private:
    vtl::LogCapture capture_{7};
};
