#include "scenes/game.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_manager.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/scene_names.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/native/native_host.h"
#include "infrastructure/save/storage_data_so.h"
#include "scenes/rule_book.h"
#include "scenes/scene_catalog.h"

namespace merrodale {

Game::Game(Outside world)
    : outside(std::move(world)),
      assets(outside.assetFolder),
      random(outside.seed),
      engine(assets, outside.clock, random),
      channels(std::make_unique<Channels>()),
      book(MakeRuleBook(engine, outside, *channels)),
      rules(*book) {
    outside.host.Attach(engine);
    RegisterScenes(engine.Scenes(), rules, *channels);
    engine.Scenes().LoadScene(CommonType::SCENE_NAME_INITIALIZATION);
    // The launch is time played from here on, as the clock would tell it had it not been set back.
    FollowTimePlayed();
}

/// The components go first, while the rules and channels that they refer to still stand.
Game::~Game() {
    engine.Shutdown();
}

void Game::Step(float deltaTime) {
    // Before anything in the frame reads the clock, so that a countdown started in it is the clock's as it now stands.
    FollowTimePlayed();
    engine.Step(deltaTime);
    rules.Get<StorageDataSo>().EndFrame();
    if (const auto* persistence = ScenePersistence::Instance(engine)) persistence->ThrowIfStartUpFailed();
}

void Game::SetPaused(bool isPaused) {
    FollowTimePlayed();
    engine.appPaused.Raise(isPaused);
}

void Game::Quit() {
    FollowTimePlayed();
    engine.appQuit.Raise();
}

void Game::FollowTimePlayed() {
    rules.Get<StorageDataSo>().FollowTimePlayed(outside.clock.NowMilliseconds(), outside.playedClock.Milliseconds());
}

bool Game::HasStarted() {
    const auto* persistence = ScenePersistence::Instance(engine);
    return persistence != nullptr && persistence->HasStarted();
}

}  // namespace merrodale
