#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/desktop_host.h"
#include "engine/audio/mixer_output.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/curl_http.h"
#include "engine/platform/sdl_platform.h"
#include "engine/platform/window.h"
#include "engine/storage/data_folder.h"
#include "scenes/game.h"

namespace merrodale {

/// The game in a window, on the real clock, disk, network and sound card.
class DesktopApp final : private Window::Listener {
public:
    struct Options {
        /// Empty for the user's own.
        std::filesystem::path dataFolder;
        std::filesystem::path assetFolder = build_info::ProjectRoot() / "assets";
        /// Without one, the window suits the display.
        std::optional<glm::ivec2> windowSize;
        bool verbose = false;
    };

    /// Throws, with one line that names the cause, when the game cannot run here. By then it has written nothing.
    explicit DesktopApp(const Options& options);

    /// Returns once the player has quit and the game has saved. Throws, with one line that names the cause, when that
    /// last save failed.
    void Run();
    /// One turn of `Run`: waits for the frame's time, takes the input, steps and draws.
    void Frame();

    Game& GetGame() { return game; }

private:
    void OnPointer(const PointerEvent& event) override;
    void OnWheel(glm::vec2 position, float notches) override;
    void OnPause() override;
    void OnResume() override;
    void OnQuit() override { isQuitting = true; }

    LogListener console;
    DataFolder dataFolder;
    AppSettings settings;
    Window window;
    SdlPlatform platform;
    SystemClock clock;
    SystemSteadyClock playedClock;
    CurlHttp http;
    DesktopHost host;
    std::unique_ptr<MixerOutput> soundCard;
    Game game;
    bool isQuitting = false;
};

}  // namespace merrodale
