#pragma once
// The command line of mahjong-host.
#include <string>
#include <utility>
#include <vector>

namespace devhost {

struct Options {
    std::string scenario;
    bool headless = false;
    std::string module;     // "" = libmahjong.so beside the executable
    std::string resources;  // "" = the resource folder of the source tree
    std::string logDir;     // "" = a folder under the system's temporary folder
    std::string config;     // "" = none
    std::vector<std::pair<std::string, std::string>> settings;  // --set KEY=VALUE, in order
    std::string screenshot;  // "" = none; else the PNG saved at the end of the run
    bool checkFrames = false;  // every table frame compared with a full repaint
    bool help = false;
};

// False with a reason for an unknown option, a missing value or a missing
// scenario (unless --help is asked).
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

std::string usageText();

}  // namespace devhost
