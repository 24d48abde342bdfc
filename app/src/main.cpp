/*
 * Parses the arguments, then runs either the content check or the game, and returns the exit
 * status.
 */
#include "Options.h"
#include "Runner.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::parseOptions(args);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << "\n";
        return parsed.exitCode;
    }
    // Reduced to 0 or 1, since an exit status keeps only eight bits: 256 errors would read as
    // success.
    if (parsed.options->checkContent) return app::checkContent(*parsed.options) == 0 ? 0 : 1;
    if (auto missing = app::missingNamedScene(*parsed.options)) {
        std::cerr << *missing << "\n";
        return 2;
    }
    return app::run(*parsed.options);
}
