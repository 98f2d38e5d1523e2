#pragma once

#include <memory>

#include "engine/content/asset_library.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "infrastructure/rules.h"
#include "scenes/outside.h"

namespace merrodale {

struct Channels;

/// One whole run of the game, from its first scene on. It leaves nothing behind, so a process may run many.
///
/// Whoever owns it calls `Step` once a frame, and draws through the engine when it wants a picture. Destroying it
/// saves nothing: that is `Quit`'s job, so a game destroyed without one has crashed.
class Game {
public:
    /// Throws, naming the file and the field, when a table or a text is malformed.
    explicit Game(Outside outside);
    ~Game();

    /// Throws only when the start-up has failed, as over a malformed asset: such a game never leaves its loading
    /// screen.
    void Step(float deltaTime);
    /// Each saves, and so first follows the clocks as a frame does: a clock set back since the last frame is the
    /// player's all the same, and the file must not keep it as time that the countdowns have yet to lose.
    void SetPaused(bool isPaused);
    void Quit();

    /// The start-up has finished and the first page is up.
    bool HasStarted();

    Engine& GetEngine() { return engine; }
    Rules& GetRules() { return rules; }
    Channels& GetChannels() { return *channels; }

private:
    void FollowTimePlayed();

    Outside outside;
    AssetLibrary assets;
    Random random;
    Engine engine;
    std::unique_ptr<Channels> channels;
    std::shared_ptr<RuleBook> book;
    Rules rules;
};

}  // namespace merrodale
