/*
 * Turns the argument list into an Options value or into an exit code with a message. The
 * command-line library fills most fields directly; values that need a second look (screen size,
 * frame list, language) go through local variables and are checked after the parse. Options are
 * handed over only when every check has passed, so a caller never sees a half-valid set. Scene
 * names need the content root and are checked by a separate function, which runs on the finished
 * options.
 */
#include "Options.h"

#include "engine/Clock.h"
#include "engine/Text.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstdlib>

namespace app {

namespace {
// A regular file (or a link to one) that opens for reading; a folder opens on some systems.
bool readableFile(const std::string& path) {
    // With an error code, a path that cannot be examined gives false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}
}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"morvane: runs the game on a content root, headless by default", "morvane"};
    cli.add_option("--content", o.content, "content root (default: the bundled content)");
    cli.add_option("--storage", o.storage, "storage folder for save files, settings and the log");
    cli.add_option("--frames", o.frames, "stop after N frames (0: run until the game quits)");
    cli.add_option("--until-scene", o.untilScene, "stop once scene NAME has loaded");
    cli.add_option("--cutscene", o.cutscene, "developer: open cut-scene NAME where start-up loads its first scene");
    cli.add_option("--scene", o.scene, "developer: load scene NAME where start-up loads its first scene, and stay there");
    // The option's handle is kept so that --launch can exclude it: giving both is a parse error.
    auto* battleOption = cli.add_option("--battle", o.battle,
                                        "developer: play story stage STAGE headless instead of the hand-over "
                                        "(STAGE a number; one without a row in the table store ends the run with "
                                        "status 1 after the start-up, which reads the table store)");
    cli.add_option("--launch", o.launch,
                   "developer: open story stage STAGE on the stage panel instead of the hand-over (STAGE a "
                   "number; one without a row ends the run with status 1 after the start-up, as for --battle)")
        ->excludes(battleOption);
    cli.add_option("--seed", o.seed, "random seed");
    cli.add_option("--date", o.date, "local date and time the clock starts at (ISO-8601)");
    cli.add_option("--time-scale", o.timeScale, "game time scale");
    cli.add_option("--log", o.log, "log file (default: morvane.log in the storage folder)");
    // Parsed into a plain int, because o.language must stay empty when the option is absent; the
    // option's count tells the two cases apart later.
    int language = 0;
    auto* languageOption = cli.add_option("--language", language,
                                          "device language code (23 Korean, 22 Japanese, 6 Chinese, 10 English; "
                                          "default: from LANG)");
    cli.add_flag("--check-content", o.checkContent, "run every content check and exit 1 on any content error");
    cli.add_flag("--window", o.window, "run in real time in a window");
    std::string screen;
    cli.add_option("--screen", screen, "screen size WxH (default 1136x640)");
    cli.add_option("--input", o.input, "scripted input file");
    std::string shotsAt;
    cli.add_option("--screenshot-at", shotsAt, "screenshots at these frames (FRAME[,FRAME...])");
    cli.add_option("--screenshot-every", o.screenshotEvery, "a screenshot every N frames");
    cli.add_option("--screenshot-dir", o.screenshotDir, "folder for screenshots (default: the storage folder's shots)");

    // CLI11's vector overload of parse takes the arguments in reverse order, last one first.
    std::vector<std::string> rev(args.rbegin(), args.rend());
    ParseResult r;
    try {
        // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would
        // end with status 2.
        cli.parse(rev);
    } catch (const CLI::CallForHelp&) {
        r.exitCode = 0;
        r.message = cli.help();
        return r;
    } catch (const CLI::ParseError& e) {
        r.exitCode = 2;
        std::string m = e.what();
        // Keeps the first line only, so the error stays a one-line message.
        if (auto nl = m.find('\n'); nl != std::string::npos) m = m.substr(0, nl);
        r.message = "morvane: " + m + " (see --help)";
        return r;
    }
    auto fail = [&](const std::string& m) {
        r.exitCode = 2;
        r.message = "morvane: " + m + " (see --help)";
        return r;
    };
    if (!screen.empty()) {
        int w = 0, h = 0;
        char extra;
        // The trailing %c catches leftovers: "1136x640" converts two values and passes,
        // "1136x640p" converts three and "1136" one, and both fail. Each side must lie within 16
        // to 8192.
        if (std::sscanf(screen.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192)
            return fail("--screen: '" + screen + "' is not WIDTHxHEIGHT");
        o.screenWidth = w;
        o.screenHeight = h;
    }
    if (!shotsAt.empty()) {
        for (const std::string& part : engine::text::split(shotsAt, ',')) {
            // Frames count from 1, so "1,60" gives two entries, while "0,60" or a part that is not
            // a number rejects the whole list.
            const std::optional<int64_t> v = engine::text::parseInt64(part);
            if (!v || *v < 1) return fail("--screenshot-at: '" + shotsAt + "' is not a list of frames");
            o.screenshotAt.push_back(*v);
        }
    }
    if (languageOption->count() > 0) {
        if (language < 0) return fail("--language must not be negative");
        o.language = language;
    }
    if (o.screenshotEvery < 0) return fail("--screenshot-every must not be negative");
    // Zero is allowed for both: no frame limit, or a game clock scale of 0. When both are
    // negative, the message names --frames.
    if (o.frames < 0 || o.timeScale < 0) {
        r.exitCode = 2;
        r.message = std::string("morvane: ") + (o.frames < 0 ? "--frames" : "--time-scale") +
                    " must not be negative (see --help)";
        return r;
    }
    // Checked here only for its form; the text itself is passed on and becomes the world's start
    // date.
    if (!o.date.empty() && !engine::Clock::parseIsoMillis(o.date)) {
        r.exitCode = 2;
        r.message = "morvane: --date: '" + o.date + "' is not an ISO-8601 date and time (see --help)";
        return r;
    }
    if (!o.input.empty() && !readableFile(o.input)) return fail("--input: '" + o.input + "' is not a readable file");
    // The pairs hold pointers, so each stage text is read in place. An empty text means the option
    // was not used and passes; "12" passes, "0" and "12a" do not.
    for (const auto& [flag, stage] : {std::pair{"--battle", &o.battle}, std::pair{"--launch", &o.launch}}) {
        const std::optional<int64_t> number = engine::text::parseInt64(*stage);
        if (!stage->empty() && (!number || *number < 1))
            return fail(std::string(flag) + ": '" + *stage + "' is not a stage number");
    }
    r.options = o;
    return r;
}

std::optional<std::string> missingNamedScene(const Options& o) {
    for (const auto& [flag, scene] : {std::pair{"--cutscene", &o.cutscene}, std::pair{"--until-scene", &o.untilScene}}) {
        if (scene->empty()) continue;
        // A scene name maps to one file: "Forge" under content root "data" is looked for as
        // data/scenes/Forge.json.
        const std::filesystem::path file = std::filesystem::path(o.content) / "scenes" / (*scene + ".json");
        if (!readableFile(file.string()))
            return "morvane: " + std::string(flag) + ": there is no scene '" + *scene + "' (no file " + file.string() +
                   ") (see --help)";
    }
    return std::nullopt;
}

}  // namespace app
