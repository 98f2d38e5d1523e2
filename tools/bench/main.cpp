/*
 * Runs the chosen measurements one after another in this process and prints their figures as one
 * JSON object. With the launch option it instead plays the child's part in the start-up
 * measurement and prints no figures.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "bench/measures.h"
#include "engine/core/json.h"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): only if an option is declared wrongly
    using namespace merrodale;
    using namespace merrodale::bench;

    // Memory comes first, while the process has held no other game.
    const std::vector<std::pair<std::string, void (*)(Json&)>> measures{
        {"memory", MeasureMemory}, {"sim", MeasureSimulation}, {"draw", MeasureDrawing},
        {"start", MeasureStart},   {"pages", MeasurePages},    {"save", MeasureSaving}};
    std::vector<std::string> chosen;
    std::filesystem::path launchFolder;
    CLI::App commandLine("Measures Merrodale's speed and memory, with no display. See docs/speed.md.");
    commandLine.add_option("MEASURE", chosen, "What to measure (default: everything)")->check(CLI::IsMember(measures));
    // The empty group keeps the option out of the help.
    commandLine.add_option(kLaunchOption, launchFolder)->group("");
    try {
        commandLine.parse(argc, argv);
        ::setenv("SDL_VIDEODRIVER", "offscreen", false);
        ::setenv("SDL_AUDIODRIVER", "dummy", false);
        if (!launchFolder.empty()) {
            PlayUntilReady(launchFolder);
            return 0;
        }
        Json results;
        // Goes through the table, not the arguments, so `save memory save` measures memory first
        // and saving once.
        for (const auto& [name, measure] : measures) {
            if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure(results);
        }
        fmt::print("{}\n", results.Dump());
        return 0;
    } catch (const CLI::Success& request) {
        // Requests such as `--help` arrive as exceptions too, and must be caught before the
        // general handler would report them as errors.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "merrodale-bench: {}\n", error.what());
        return 1;
    }
}
