/*
 * Turns the argument list into an Options record or one reason for refusing it. parseOptions fills
 * a local record in a single pass and stops at the first bad argument; rules that involve two
 * options wait until the pass is over, so the order of the options does not matter to them.
 * usageText is the matching help.
 */
#include "Options.h"

#include "ScenarioWords.h"

namespace devhost {

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    Options options;
    auto valueOf = [&](size_t& i, std::string& into) {
        // The value is the next argument, whatever it looks like: after --scenario, even
        // "--headless" is taken as the file name. Stepping `i` past it keeps the loop from reading
        // it as an option.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = args[i] + " needs a value";
            return false;
        }
        into = args[++i];
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool ok = true;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a later unknown option still fails the whole line.
            options.help = true;
        } else if (a == "--headless") {
            options.headless = true;
        } else if (a == "--scenario") {
            ok = valueOf(i, options.scenario);
        } else if (a == "--module") {
            ok = valueOf(i, options.module);
        } else if (a == "--resources") {
            ok = valueOf(i, options.resources);
        } else if (a == "--log-dir") {
            ok = valueOf(i, options.logDir);
        } else if (a == "--config") {
            ok = valueOf(i, options.config);
        } else if (a == "--screenshot") {
            ok = valueOf(i, options.screenshot);
            if (ok && !isPngFileName(options.screenshot)) {
                error = "--screenshot needs a file name ending in .png, got '" +
                        options.screenshot + "'";
                ok = false;
            }
        } else if (a == "--check-frames") {
            options.checkFrames = true;
        } else if (a == "--set") {
            std::string setting;
            ok = valueOf(i, setting);
            size_t eq = setting.find('=');
            // An empty key is refused, an empty value is not: "KEY=" passes, "=VALUE" does not.
            if (ok && (eq == std::string::npos || eq == 0)) {
                error = "--set needs KEY=VALUE, got '" + setting + "'";
                ok = false;
            }
            // The first '=' splits the setting, so "a=b=c" gives key "a" and value "b=c". Repeated
            // keys are all kept, in the order given.
            if (ok) options.settings.emplace_back(setting.substr(0, eq), setting.substr(eq + 1));
        } else {
            error = "unknown option '" + a + "' (see --help)";
            ok = false;
        }
        if (!ok) return false;
    }
    // Tested after the loop, since either option may come first. It applies with --help too.
    if (options.checkFrames && options.headless) {
        error = "--check-frames needs windows (not --headless)";
        return false;
    }
    if (!options.help && options.scenario.empty()) {
        error = "no scenario given (--scenario FILE; see --help)";
        return false;
    }
    // `out` is written here alone, so a refused command line leaves the caller's options as they
    // were.
    out = options;
    return true;
}

// This text is written by hand: an option added to or changed in parseOptions has to be changed
// here as well.
std::string usageText() {
    return "Usage: mahjong-host --scenario FILE [options]\n"
           "Loads the mahjong module into a development host and plays the server's side\n"
           "of a scenario file against it.\n"
           "\n"
           "  --scenario FILE   the scenario to play (required)\n"
           "  --headless        no windows and no display: no table or console windows are\n"
           "                    made, message boxes are printed, and time only advances\n"
           "                    with the scenario's pauses; what happens is printed on stdout\n"
           "  --module PATH     the module library to load (default: libmahjong.so beside\n"
           "                    this program)\n"
           "  --resources DIR   the module's resource folder (default: the build's\n"
           "                    resources/, the committed files with the generated art)\n"
           "  --log-dir DIR     folder of the log files: host.log, track_<user>.log and the\n"
           "                    game logs in DIR/games (default: mahjong-host in the\n"
           "                    temporary folder)\n"
           "  --config FILE     configuration, one KEY=VALUE a line, '#' comments\n"
           "  --set KEY=VALUE   one configuration value; wins over --config (repeatable)\n"
           "  --screenshot FILE with windows: saves the windows shown at the end of the\n"
           "                    run as PNG (each table frame also alone, FILE-table.png)\n"
           "  --check-frames    with windows: compares every frame of the table windows\n"
           "                    with a full repaint of the same scene; the first frame\n"
           "                    that differs is told and fails the run\n"
           "  --help            this text\n"
           "\n"
           "Exit code: 0 when every step ran and every expected request came; 1 when a\n"
           "request did not come or a step failed; 2 for a bad command line, scenario,\n"
           "configuration, resource folder or module; 3 when every step passed but the\n"
           "run's records are incomplete (a log or the report on standard output could\n"
           "not be written in whole).\n";
}

}  // namespace devhost
