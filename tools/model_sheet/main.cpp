/*
 * Writes a PNG of the models named on the command line and prints where each stands, with its
 * triangles. It sets up an engine with no window, resolves the patterns, draws, and then lists the
 * names in the order in which they were drawn.
 */
#include <CLI/CLI.hpp>

#include "engine/content/asset_library.h"
#include "engine/core/build_info.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/models/model_library.h"
#include "engine/scene/engine.h"
#include "model_sheet/contact_sheet.h"

using namespace merrodale;

namespace {

void DrawSheet(const std::string& file, const std::vector<std::string>& patterns, const SheetOptions& options) {
    AssetLibrary assets(build_info::ProjectRoot() / "assets");
    // A clock that stands still and a fixed seed give the same command the same time and random
    // numbers on each run.
    ManualClock clock(0);
    Random random(1);
    Engine engine(assets, clock, random);

    const std::vector<std::string> names = MatchModels(engine, patterns);
    if (names.empty()) throw std::runtime_error("No model matches");
    DrawContactSheet(engine, names, options).SavePng(file);
    for (size_t i = 0; i < names.size(); ++i) {
        // Cuts the name off at its `view` argument, so `props/barrel?paint=red&view=2` is counted
        // as `props/barrel?paint=red`. Without one both searches give `npos` and the name stays
        // whole.
        const std::string name = names[i].substr(0, std::min(names[i].find("?view="), names[i].find("&view=")));
        fmt::print("row {} column {}: {}, {} triangles\n", i / options.columns + 1, i % options.columns + 1, names[i],
                   engine.Service<ModelLibrary>().WithMeshes(name).Triangles());
    }
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): only if an option is declared wrongly
    CLI::App app("Draws models side by side, and lists them in that order with their triangles.");
    std::string file;
    std::vector<std::string> patterns;
    SheetOptions options;
    app.add_option("file", file, "The PNG to write")->required();
    app.add_option("models", patterns, "Such as props/barrel?paint=red or 'props/*'")->required();
    app.add_flag("--picture", options.asPictures, "Draw them as a page would");
    app.add_option("--size", options.cellSize, "Pixels to a cell")->check(CLI::Range(16, 4096));
    // The lower bound also matters to the division by `columns` in the listing.
    app.add_option("--columns", options.columns, "Cells to a row")->check(CLI::Range(1, 64));
    app.add_option("--yaw", options.yaw, "Degrees from the front towards +x");
    app.add_option("--pitch", options.pitch, "Degrees above the ground");
    app.add_option("--reach", options.reach, "Half the height in view, to draw all at one scale");
    // Returns from `main` by itself after `--help` or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    bool failed = false;
    // In place before any work begins. All messages are shown, but only an error turns the exit
    // status to 1, even if the picture has been written.
    const LogListener listener([&](LogLevel level, const std::string& message) {
        fmt::print(stderr, "{}\n", message);
        failed = failed || level == LogLevel::Error;
    });
    RunGuarded([&] { DrawSheet(file, patterns, options); });
    return failed ? 1 : 0;
}
