#pragma once

#include <set>
#include <string>

#include "engine/scene/component.h"

namespace merrodale {

class SceneObjectsPool;
struct LevelUpAnimationSEArg;

/// Plays short bursts over the pages, from a pool whose copies carry a ClipPlayer. A source that keeps asking, such as
/// a held button, gets one burst in each pause.
class BurstAnimations : public Component {
public:
    explicit BurstAnimations(SceneObjectsPool& gameObjectsPool) : gameObjectsPool(gameObjectsPool) {}

protected:
    void Burst(const LevelUpAnimationSEArg& request, const std::string& clip, float pause);

private:
    SceneObjectsPool& gameObjectsPool;
    std::set<std::string> cacheKeys;
};

/// Stars and a chime on something that went up a level.
class LevelUpAnimations : public BurstAnimations {
public:
    using BurstAnimations::BurstAnimations;

    void OnShow(const LevelUpAnimationSEArg& request);
};

/// One of three sparkles on a price button that was tapped.
class ButtonAnimations : public BurstAnimations {
public:
    using BurstAnimations::BurstAnimations;

    void OnShow(const LevelUpAnimationSEArg& request);
};

}  // namespace merrodale
