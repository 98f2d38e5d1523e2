#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node_pool.h"
#include "infrastructure/channels/effect_channels.h"

namespace merrodale {

class GameEffect;

/// Shows the effects of the world, from a pool for each type. An effect ends when its lifetime does, when its owner
/// closes it, or when its owner is destroyed. A request within the interval named by the last of its type is dropped.
class GameEffectManager : public Component {
public:
    /// One template for each GAME_EFFECT_TYPE, in order, with a GameEffect on its root.
    explicit GameEffectManager(const std::vector<Template>& effectTemplate);

    void ShowEffect(const GameEffectManagerSEArg& request);
    void CloseEffect(GAME_EFFECT_TYPE type, const Handle<Node>& owner);

    void OnUpdate(float deltaTime) override;

private:
    struct GameEffectPool {
        NodePool instances;
        float cooldown = 0;
    };

    struct UsedEffect {
        GAME_EFFECT_TYPE type;
        GameEffect* effect;
        std::optional<Handle<Node>> owner;
    };

    GameEffectPool& PoolOf(GAME_EFFECT_TYPE type) { return effectPoolL.at(static_cast<size_t>(type)); }
    void ReleaseIf(const std::function<bool(const UsedEffect&)>& isOver);

    std::vector<GameEffectPool> effectPoolL;
    std::vector<UsedEffect> useL;
};

}  // namespace merrodale
