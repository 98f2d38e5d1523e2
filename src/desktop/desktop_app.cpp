/*
 * Builds the game on the desktop's real devices and drives it frame by frame until the player
 * quits. Polling the window calls back into the pointer, pause and quit handlers, so a frame's
 * input arrives before its step. After the last frame the game is told to quit, and a failed save
 * is turned into an exception.
 */
#include "desktop/desktop_app.h"

#include <algorithm>
#include <random>

#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "engine/widgets/pointer_input.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {
namespace {

// After a stall the game takes one modest step rather than a leap.
constexpr float kLongestFrame = 1.0f / 3;

LogListener::Handler PrintFrom(LogLevel leastLevel) {
    return [leastLevel](LogLevel level, const std::string& message) {
        if (level >= leastLevel) std::fputs(fmt::format("{}: {}\n", LogLevelName(level), message).c_str(), stderr);
    };
}

// Models and sounds are read when they are first needed. A broken file should stop the launch, not a later page.
const std::filesystem::path& Checked(const std::filesystem::path& assetFolder) {
    const AssetLibrary assets(assetFolder);
    for (const std::string& path : assets.List("", ".json")) {
        assets.ReadJson(path);
    }
    return assetFolder;
}

}  // namespace

// Members are built in the order the header declares them, so the game comes after the devices it
// is handed and is destroyed before them. The assets are checked while the game's arguments are
// gathered, so a broken file throws before the game is built.
DesktopApp::DesktopApp(const Options& options)
    : console(PrintFrom(options.verbose ? LogLevel::Debug : LogLevel::Warning)),
      dataFolder(options.dataFolder.empty() ? DataFolder::UserPath("merrodale") : options.dataFolder),
      settings(AppSettings::Load(dataFolder.Path())),
      window("Merrodale", options.windowSize),
      host(settings.remote),
      game({.clock = clock,
            .playedClock = playedClock,
            .http = http,
            .platform = platform,
            .host = host,
            .dataFolder = dataFolder.Path(),
            .settings = settings,
            .seed = std::random_device()(),
            .isDebugBuild = build_info::IsDebugByDefault(),
            .assetFolder = Checked(options.assetFolder)}) {
    Engine& engine = game.GetEngine();
    auto& graphics = engine.Service<GraphicsDevice>();
    graphics.UseWindow(window.Native());
    platform.SetGraphicsName(graphics.Name());
    soundCard = MixerOutput::Open();
    // Without a sound card there is nothing to provide, and the launch carries on.
    if (soundCard) engine.Provide<AudioOutput>(*soundCard);
}

void DesktopApp::Run() {
    try {
        while (!isQuitting) {
            Frame();
        }
    } catch (...) {
        if (game.HasStarted()) game.Quit();  // Losing the picture must not cost the player any progress.
        throw;
    }
    // Stands outside the try, so an exception from this call does not lead to a second Quit.
    game.Quit();
    // Read after Quit, so that it covers the save made on the way out.
    if (const auto& failure = game.GetRules().Get<StorageDataSo>().LastSaveFailure()) {
        throw std::runtime_error("the game could not be saved: " + *failure);
    }
}

void DesktopApp::Frame() {
    const float elapsed = platform.AwaitNextFrame();
    Engine& engine = game.GetEngine();
    // Set before polling, so the viewport keeps one size from the frame's input through to its
    // drawing.
    engine.Service<Viewport>().size = window.PixelSize();
    window.Poll(*this);
    // Poll may just have set isQuitting through OnQuit. A paused window skips the network as well
    // as the step, unless the platform runs in the background.
    if (isQuitting || (window.IsPaused() && !platform.RunsInBackground())) return;

    http.Pump();
    // After a stall of two seconds the game moves on by a third of a second, while a frame of 16
    // ms counts in full.
    game.Step(std::min(elapsed, kLongestFrame));
    // A minimized window that is not paused still steps the game and only goes undrawn.
    if (window.IsMinimized()) return;
    engine.Service<Renderer>().DrawToWindow();
    window.Present();
}

void DesktopApp::OnPointer(const PointerEvent& event) {
    game.GetEngine().Service<PointerInput>().Feed(event);
}

void DesktopApp::OnWheel(glm::vec2 position, float notches) {
    game.GetEngine().Service<PointerInput>().FeedWheel(position, notches);
}

void DesktopApp::OnPause() {
    // Presses under way are dropped first, as their release may not reach a paused window.
    game.GetEngine().Service<PointerInput>().CancelAll();
    game.SetPaused(true);
}

void DesktopApp::OnResume() {
    game.SetPaused(false);
}

}  // namespace merrodale
