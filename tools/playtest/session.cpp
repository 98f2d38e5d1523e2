/*
 * Runs a game against a data folder, clocks and a host that belong to the session and outlive each
 * single game. The constructor and Relaunch both go through Launch, and Step then drives the
 * network, the clocks and the game in that order. Errors that the game logs are gathered by the
 * listener and thrown later, from FailOnErrors, and not from within the logging call.
 */
#include "playtest/session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/net/curl_http.h"
#include "engine/render/viewport.h"
#include "engine/storage/durable_file.h"
#include "engine/widgets/pointer_input.h"
#include "infrastructure/common_type/save_keys.h"
#include "infrastructure/save/storage_data_so.h"
#include "playtest/script_line.h"
#include "scenes/game.h"

namespace merrodale::playtest {
namespace {

constexpr double kFrameTime = 1.0 / Session::kFramesPerSecond;
// While a request is on its way, a frame may take longer than a real one, so that a busy machine fails no script.
constexpr std::chrono::milliseconds kNetworkPatience{100};

}  // namespace

Session::Session(Options chosen)
    : clock(chosen.clock),
      options(std::move(chosen)),
      logListener([this](LogLevel level, const std::string& message) { OnLog(level, message); }) {
    // The temporary folder is made just when no folder was chosen. It is declared before
    // `dataFolder`, so it is destroyed after it.
    dataFolder.emplace(options.dataFolder.empty() ? temporary.emplace().Path() : options.dataFolder);
    settings = AppSettings::Load(DataPath());
    if (!options.save.empty()) {
        const std::optional<std::string> save = ReadFileIfPresent(options.save);
        if (!save) throw StorageError("there is no save " + options.save.string());
        // Must be in place before Launch, as the game reads its save from this folder.
        StagedFile(DataPath() / CommonType::ES3_STORAGE_PATH, *save).Commit();
    }
    host.remoteValues = settings.remote;
    host.advertAnswer = AdvertAnswer::Complete;
    host.store.answer = StoreAnswer::Buy;
    host.onCall = [this](const NativeCall& call) { calls.push_back(call); };
    Launch();
}

Session::~Session() = default;

Engine& Session::GetEngine() const {
    return game->GetEngine();
}

void Session::Launch() {
    // The game holds a reference to this object, so no game may be alive when it is replaced;
    // Relaunch drops the old one first.
    http = std::make_unique<CurlHttp>();
    Outside outside{clock, playedClock, *http, platform, host, DataPath(), settings, options.seed, options.debug};
    if (!options.assets.empty()) outside.assetFolder = options.assets;
    game = std::make_unique<Game>(std::move(outside));
    GetEngine().Service<Viewport>().size = options.size;
    paused = false;
}

void Session::Step() {
    http->Pump(kNetworkPatience);
    clock.Advance(kFrameTime);
    playedClock.Advance(kFrameTime);
    game->Step(static_cast<float>(kFrameTime));
    FailOnErrors();
}

void Session::Wait(double seconds) {
    // Rounds to whole frames: 0.25 s gives 15, while 0.008 s, or 0.48 of a frame, gives none.
    for (int64_t frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) {
        Step();
    }
}

void Session::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    if (pause) GetEngine().Service<PointerInput>().CancelAll();
    game->SetPaused(pause);
}

void Session::Quit() {
    game->Quit();
    FailOnErrors();
}

void Session::Relaunch(double awaySeconds) {
    game.reset();
    // The time away counts on `clock` alone, not on `playedClock`. It may be negative, which sets
    // the clock back between two games.
    clock.Advance(awaySeconds);
    Launch();
}

Json Session::Records() const {
    return game->GetRules().Get<StorageDataSo>().Snapshot();
}

void Session::OnLog(LogLevel level, const std::string& message) {
    if (options.verbose) fmt::print(stderr, "{}: {}\n", LogLevelName(level), message);
    if (level == LogLevel::Error) errors.push_back(message);
}

void Session::FailOnErrors() {
    // Emptied before the check, so that a failure is not thrown again at the next step.
    for (const std::string& error : std::exchange(errors, {})) {
        const auto allows = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(allowedErrors, allows)) throw Failure("the game logged an error: " + error);
    }
}

}  // namespace merrodale::playtest
