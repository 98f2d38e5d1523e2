#include "ui/effects/burst_animations.h"

#include <array>

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "infrastructure/channels/effect_channels.h"
#include "ui/sound/audio_manager.h"
#include "ui/widgets/scene_objects_pool.h"

namespace merrodale {

void BurstAnimations::Burst(const LevelUpAnimationSEArg& request, const std::string& clip, float pause) {
    if (!cacheKeys.insert(request.Key).second) return;
    After(pause, [this, key = request.Key] { cacheKeys.erase(key); });

    Node& burst = gameObjectsPool.GetInstance();
    burst.SetLocalPosition(request.Position);
    burst.Get<ClipPlayer>()->Play(clip).Then(burst, [this, &burst] { gameObjectsPool.ReturnInstance(burst); });
}

void LevelUpAnimations::OnShow(const LevelUpAnimationSEArg& request) {
    static constexpr char audioLevelUp[] = "level_up";
    AudioManager::ActionSfxPlayer(GetEngine(), audioLevelUp);
    Burst(request, "animation3", 0.4f);
}

void ButtonAnimations::OnShow(const LevelUpAnimationSEArg& request) {
    static constexpr std::array animationNames{"anniu1", "anniu2", "anniu3"};
    Burst(request, GetEngine().GetRandom().Pick(animationNames), 0.3f);
}

}  // namespace merrodale
