/*
 * Plays the full factory in several ways and turns timings and memory readings into rounded
 * figures in a `Json`. Measurements that only need the simulation use a bare session; those that
 * draw use a `WindowedGame`, whose frames end when the graphics work does. Medians keep a single
 * hitch from deciding a figure. Progress goes to stderr, which leaves stdout to the results and to
 * the line that a launched child sends its parent.
 */
#include "bench/measures.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "bench/bare_scene.h"
#include "bench/timing.h"
#include "bench/windowed_game.h"
#include "desktop/desktop_app.h"
#include "engine/core/json.h"
#include "engine/render/renderer.h"
#include "infrastructure/save/storage_data_so.h"
#include "playtest/page_tour.h"
#include "playtest/screen_query.h"

namespace merrodale::bench {
namespace {

// By then the guests and vehicles are about.
constexpr double kWarmUpSeconds = 30;

double Rounded(double figure, int decimals = 1) {
    const double scale = std::pow(10, decimals);
    return std::round(figure * scale) / scale;
}

// One of the kernel's figures for this process, such as "VmRSS:".
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes kilobytes after the name and some blanks; `stod` skips the blanks and
        // stops at the unit. 204800 kB becomes 200.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error(fmt::format("the system does not report {}", field));
}

// Works on a copy of the save in a folder of its own, which outlives the child because `pclose`
// waits for it.
double LaunchOnce() {
    const TemporaryFolder folder;
    std::filesystem::copy_file(FullFactory().save, folder.Path() / "MERRODALE");
    // The number is this process's, as `/proc/self/exe` would name the shell. `exec` puts the game
    // in the shell's place.
    const std::string command =
        fmt::format("exec /proc/{}/exe {} '{}'", ::getpid(), kLaunchOption, folder.Path().string());
    FILE* child = nullptr;
    const double took = Milliseconds([&] {
        child = ::popen(command.c_str(), "r");
        // Blocks until the first byte of the child's "ready". If the child dies first, the pipe's
        // end releases the wait and the exit status below tells of it.
        if (child) std::fgetc(child);
    });
    if (!child || ::pclose(child) != 0) throw std::runtime_error("the game did not launch");
    return took;
}

}  // namespace

void MeasureSimulation(Json& results) {
    constexpr double kSeconds = 120;
    playtest::Session session(FullFactory());
    session.Wait(kWarmUpSeconds);
    // The nine spans follow one another in the same game. If the median one takes 60 ms, the speed
    // is 120 * 1000 / 60 = 2000 times real time.
    const double took = MedianOf(9, [&] { return Milliseconds([&] { session.Wait(kSeconds); }); });
    results.Set("sim_speed", std::lround(kSeconds * 1000 / took));
}

void MeasureDrawing(Json& results) {
    WindowedGame game;
    game.session.Wait(kWarmUpSeconds);
    playtest::CloseAllPages(game.session);
    Renderer& renderer = game.session.GetEngine().Service<Renderer>();
    renderer.SetShadowQuality(ShadowQuality::kCached);

    // The two take turns, so that whatever else the machine is doing slows both alike.
    constexpr int kTurns = 15;
    constexpr int kFramesInTurn = 21;
    std::vector<double> draws, floors, triangles;
    for (int turn = 0; turn < kTurns; ++turn) {
        game.session.Wait(2);
        draws.push_back(MedianOf(kFramesInTurn, [&] {
            // Stepping stays outside the clock, but gives each timed draw a new picture.
            game.session.Step();
            return Milliseconds([&] { game.Draw(); });
        }));
        triangles.push_back(renderer.TrianglesInView());
        // Built after the draws, with the count of the last one, and outside the clock, so that
        // only drawing is compared.
        const BareScene bare(game.window.PixelSize(), renderer.TrianglesInView());
        floors.push_back(MedianOf(kFramesInTurn, [&] {
            return Milliseconds([&] {
                bare.DrawToWindow();
                // `Draw` also ends in `Present`, so both figures include waiting for the graphics
                // device.
                game.Present();
            });
        }));
    }
    results.Set("draw_ms", Rounded(Median(draws)));
    results.Set("draw_floor_ms", Rounded(Median(floors)));
    results.Set("triangles", std::lround(Median(triangles)));
}

void MeasureStart(Json& results) {
    results.Set("start_ms", std::lround(MedianOf(7, LaunchOnce)));
}

void PlayUntilReady(const std::filesystem::path& dataFolder) {
    DesktopApp app({.dataFolder = dataFolder, .windowSize = FullFactory().size});
    while (!app.GetGame().HasStarted() || !playtest::IsInputFree(app.GetGame())) {
        app.Frame();
    }
    std::puts("ready");
    // Into a pipe stdout is fully buffered. Without the flush the line would leave only at exit,
    // and the parent would time the shutdown as well.
    std::fflush(stdout);
}

void MeasurePages(Json& results) {
    constexpr int kGames = 3;
    constexpr int kOpeningFrames = 24;
    std::map<std::string, std::vector<double>> slowestFrames;
    for (int run = 0; run < kGames; ++run) {
        // A new game for each run, so that each page opens for the first time in its game.
        WindowedGame game;
        game.Tour([&](const std::string& page) {
            double slowest = 0;
            for (int frame = 0; frame < kOpeningFrames; ++frame) {
                slowest = std::max(slowest, Milliseconds([&] { game.Frame(); }));
            }
            slowestFrames[page].push_back(slowest);
        });
    }
    double worst = 0;
    for (const auto& [page, samples] : slowestFrames) {
        // If a page's slowest frames in the three games are 30, 90 and 32 ms, it counts as 32. The
        // result is the worst page's figure.
        fmt::print(stderr, "{:6.1f} ms  {}\n", Median(samples), page);
        worst = std::max(worst, Median(samples));
    }
    results.Set("page_open_ms", Rounded(worst));
}

void MeasureSaving(Json& results) {
    playtest::Session session(FullFactory());
    session.Wait(kWarmUpSeconds);
    StorageDataSo& storage = session.GetGame().GetRules().Get<StorageDataSo>();
    results.Set("save_ms", Rounded(MedianOf(51, [&] { return BusyMilliseconds([&] { storage.Save(); }); }), 2));
}

void MeasureMemory(Json& results) {
    constexpr int kHours = 8;
    constexpr double kHour = 3600;
    constexpr double kSecondsBetweenPictures = 300;
    WindowedGame game;
    std::vector<double> afterHour;
    for (int hour = 1; hour <= kHours; ++hour) {
        game.Tour([&](const std::string&) {
            game.session.Wait(1);
            // A page's pictures may take a few frames to make.
            for (int frame = 0; frame < 2; ++frame) {
                game.Frame();
            }
        });
        // The goal is counted from the start of the game, so the tour's time is part of the hour
        // and overshoots do not add up.
        while (game.session.GetEngine().Time() < hour * kHour) {
            game.session.Wait(kSecondsBetweenPictures);
            game.Draw();
            // The session records native calls; kept for hours, they would pass for growth of the
            // game.
            game.session.calls.clear();
        }
        afterHour.push_back(StatusMegabytes("VmRSS:"));
        fmt::print(stderr, "{:6.1f} MB  after hour {}\n", afterHour.back(), hour);
    }
    // The peak of the whole process so far, not of this game alone.
    results.Set("rss_mb", std::lround(StatusMegabytes("VmHWM:")));
    // Compares the last hour with the first: 1.05 means 5% more.
    results.Set("rss_growth", Rounded(afterHour.back() / afterHour.front(), 3));
}

}  // namespace merrodale::bench
