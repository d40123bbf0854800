#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// The build tools' command lines: "--name VALUE" pairs, every name required.
class ToolOptions {
public:
    // Each wanted option with the placeholder its usage line shows ("--out", "DIR").
    using Wanted = std::vector<std::pair<std::string, std::string>>;

    // Reads the pairs; false, after printing the usage line, when a wanted
    // option is missing or empty.
    bool read(int argc, char** argv, const Wanted& wanted);

    // The value given for a wanted option.
    const std::string& operator[](const std::string& name) const;

private:
    std::map<std::string, std::string> values_;
};
