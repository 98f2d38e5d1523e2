#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/simulated_platform.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/temporary_folder.h"
#include "infrastructure/config/app_settings.h"
#include "playtest/options.h"

namespace merrodale {
class CurlHttp;
class Game;
}  // namespace merrodale

namespace merrodale::playtest {

/// A whole game on a simulated device, from one launch to the next. The disk and the network are real; the clock moves
/// only with the frames, and the host answers as it is told to.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Launches the game, but steps no frame yet. Throws when the folder, the settings or an asset is unusable.
    explicit Session(Options options);
    ~Session();

    Game& GetGame() const { return *game; }
    Engine& GetEngine() const;
    const std::filesystem::path& DataPath() const { return dataFolder->Path(); }
    uint64_t Seed() const { return options.seed; }

    /// Fails when the game logs an error that is not allowed.
    void Step();
    void Wait(double seconds);
    void SetPaused(bool pause);
    /// Sends the quit notice, upon which the game saves.
    void Quit();
    /// Drops the game as it stands and launches another after `awaySeconds`.
    void Relaunch(double awaySeconds);

    /// Every saved record as it stands in memory, in the file's form.
    Json Records() const;

    /// From now on, errors that contain this text do not fail the session.
    void AllowErrors(std::string containing) { allowedErrors.push_back(std::move(containing)); }
    void ForbidErrors() { allowedErrors.clear(); }
    void FailOnErrors();

    ManualClock clock;
    /// The frames' time, which a move of `clock` does not change.
    ManualSteadyClock playedClock;
    SimulatedPlatform platform;
    DesktopHost host;
    /// The native calls that the game has made, until somebody clears them.
    std::vector<NativeCall> calls;

private:
    void Launch();
    void OnLog(LogLevel level, const std::string& message);

    Options options;
    std::optional<TemporaryFolder> temporary;
    std::optional<DataFolder> dataFolder;
    AppSettings settings;
    std::vector<std::string> errors;
    std::vector<std::string> allowedErrors;
    bool paused = false;
    LogListener logListener;
    std::unique_ptr<CurlHttp> http;
    std::unique_ptr<Game> game;
};

}  // namespace merrodale::playtest
