#pragma once

#include "infrastructure/scene_singleton.h"
#include "ui/pages/page_stack.h"

namespace merrodale {

class OfflineSo;
struct GameUIManagerSo;
struct SceneState;

/// The page stack of the main factory and of Daru Direv.
class GameUIManager : public SceneSingleton<GameUIManager, PageStack> {
public:
    GameUIManager(Wiring wiring, GameUIManagerSo& gameUIManagerSo, const OfflineSo& offlineSo,
                  const SceneState& sceneState);

    void OnCreate() override;
    /// Opens the menu, and over it the offline earnings if any are due. Call it once the factory has started up.
    void Initialize();

    /// Raised once no earnings are due, at the start or when they have been collected, so that something else may greet
    /// the player.
    Channel<> startedWithoutOffline;

private:
    GameUIManagerSo& gameUIManagerSo;
    const OfflineSo& offlineSo;
    const SceneState& sceneState;
};

}  // namespace merrodale
