#include "Options.h"

#include "engine/Clock.h"

#include <CLI/CLI.hpp>

namespace app {

ParseResult parseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"morvane: runs the game on a content root, headless by default", "morvane"};
    cli.add_option("--content", o.content, "content root (default: the bundled content)");
    cli.add_option("--storage", o.storage, "storage folder for save files, settings and the log");
    cli.add_option("--frames", o.frames, "stop after N frames (0: run until the game quits)");
    cli.add_option("--until-scene", o.untilScene, "stop once scene NAME has loaded");
    cli.add_option("--seed", o.seed, "random seed");
    cli.add_option("--date", o.date, "local date and time the clock starts at (ISO-8601)");
    cli.add_option("--time-scale", o.timeScale, "game time scale");
    cli.add_option("--log", o.log, "log file (default: morvane.log in the storage folder)");
    cli.add_flag("--check-content", o.checkContent, "load every scene and template and report content errors");

    std::vector<std::string> rev(args.rbegin(), args.rend());
    ParseResult r;
    try {
        cli.parse(rev);
    } catch (const CLI::CallForHelp&) {
        r.exitCode = 0;
        r.message = cli.help();
        return r;
    } catch (const CLI::ParseError& e) {
        r.exitCode = 2;
        std::string m = e.what();
        if (auto nl = m.find('\n'); nl != std::string::npos) m = m.substr(0, nl);
        r.message = "morvane: " + m + " (see --help)";
        return r;
    }
    if (o.frames < 0 || o.timeScale < 0) {
        r.exitCode = 2;
        r.message = std::string("morvane: ") + (o.frames < 0 ? "--frames" : "--time-scale") +
                    " must not be negative (see --help)";
        return r;
    }
    if (!o.date.empty() && !engine::Clock::parseIsoMillis(o.date)) {
        r.exitCode = 2;
        r.message = "morvane: --date: '" + o.date + "' is not an ISO-8601 date and time (see --help)";
        return r;
    }
    r.options = o;
    return r;
}

}  // namespace app
