#pragma once

#include <string>

#include "engine/core/channel.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "infrastructure/enums/view_types.h"

namespace merrodale {

class Node;

/// Starts an effect in the world, or ends the one that `owner` started.
struct GameEffectManagerSEArg {
    GameEffectManagerSEArg(GAME_EFFECT_TYPE type, Vec3 position, std::string content = {}, float interval = 0,
                           Node* owner = nullptr);

    /// An effect that shows an amount behind an icon, usually GlobalConfigDataManager::GetCoinIcon.
    GameEffectManagerSEArg(GAME_EFFECT_TYPE type, Vec3 position, int icon, double count, float interval = 0,
                           Node* owner = nullptr);

    /// The request to end an effect.
    GameEffectManagerSEArg(GAME_EFFECT_TYPE type, Node* owner);

    GAME_EFFECT_TYPE Type;
    Vec3 Position{0};
    std::string Content;
    float interval = 0;
    bool isClose = false;
    Handle<Node> owner;
};
using GameEffectManagerSE = Channel<GameEffectManagerSEArg>;

/// Sends a handful of coins, diamonds or cards flying across the screen to their counter.
struct ShowCollectionEffectSEArg {
    SHOW_COLLECTION_EFFECT_TYPE EffectType = SHOW_COLLECTION_EFFECT_TYPE::COIN;
    Vec3 FromPosition{0};
    int EffectCount = 0;     // 0: the effect's own number
    Vec3 TargetPosition{0};  // zero: the counter of that type
};
using ShowCollectionEffectSE = Channel<ShowCollectionEffectSEArg>;

/// A burst at a place on the screen. One source, told by its key, has only one burst at a time.
struct LevelUpAnimationSEArg {
    std::string Key;
    Vec3 Position{0};
};
using LevelUpAnimationSE = Channel<LevelUpAnimationSEArg>;

}  // namespace merrodale
