#include "ui/effects/game_effect_manager.h"

#include <algorithm>

#include "ui/effects/game_effect.h"

namespace merrodale {

GameEffectManager::GameEffectManager(const std::vector<Template>& effectTemplate) {
    for (const Template& build : effectTemplate) {
        effectPoolL.push_back({NodePool(EnumName(static_cast<GAME_EFFECT_TYPE>(effectPoolL.size())), build)});
    }
}

void GameEffectManager::ShowEffect(const GameEffectManagerSEArg& request) {
    if (request.isClose) {
        CloseEffect(request.Type, request.owner);
        return;
    }
    GameEffectPool& pool = PoolOf(request.Type);
    if (pool.cooldown > 0) return;
    pool.cooldown = request.interval;

    Node& node = pool.instances.Take(GetNode());
    GameEffect* effect = node.Get<GameEffect>();
    useL.push_back({request.Type, effect, request.owner ? std::optional(request.owner) : std::nullopt});
    node.SetPosition(request.Position + effect->offset);
    node.SetActive(true);
    effect->Play(request.Content,
                 [this, effect] { ReleaseIf([effect](const UsedEffect& entry) { return entry.effect == effect; }); });
}

void GameEffectManager::CloseEffect(GAME_EFFECT_TYPE type, const Handle<Node>& owner) {
    ReleaseIf([&](const UsedEffect& entry) { return entry.type == type && entry.owner.value_or(nullptr) == owner; });
}

void GameEffectManager::OnUpdate(float deltaTime) {
    for (GameEffectPool& pool : effectPoolL)
        pool.cooldown = std::max(pool.cooldown - deltaTime, 0.0f);
    // The manager outlives the factory, whose plots cannot close their markers once they are unloaded.
    ReleaseIf([](const UsedEffect& entry) { return entry.owner.has_value() && !*entry.owner; });
}

void GameEffectManager::ReleaseIf(const std::function<bool(const UsedEffect&)>& isOver) {
    std::erase_if(useL, [&](const UsedEffect& entry) {
        if (!isOver(entry)) return false;
        entry.effect->Clear();
        PoolOf(entry.type).instances.GiveBack(entry.effect->GetNode());
        return true;
    });
}

}  // namespace merrodale
