/*
 * Checks a command line against the names a tool wants. read() first gives each wanted name an
 * empty value, which settles both what is accepted and what is later found missing.
 */
#include "ToolOptions.h"

#include <cstdio>

bool ToolOptions::read(int argc, char** argv, const Wanted& wanted) {
    values_.clear();
    for (const auto& option : wanted) values_[option.first];
    // An unknown name is skipped together with its value; an unpaired last word is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        auto found = values_.find(argv[i]);
        if (found != values_.end()) found->second = argv[i + 1];
    }
    bool complete = true;
    std::string usage;
    for (const auto& option : wanted) {
        if (values_[option.first].empty()) complete = false;
        usage += " " + option.first + " " + option.second;
    }
    if (!complete) std::fprintf(stderr, "usage: %s%s\n", argc > 0 ? argv[0] : "tool", usage.c_str());
    return complete;
}

const std::string& ToolOptions::operator[](const std::string& name) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string none;
    auto found = values_.find(name);
    return found == values_.end() ? none : found->second;
}
