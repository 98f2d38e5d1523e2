#pragma once

#include <string>
#include <vector>

#include "infrastructure/scene_singleton.h"

namespace merrodale {

class UserManager;

/// Flies a few coins across the screen, each crediting its share to the account layer's count as it lands. The coins
/// are its node's children, and a hidden one is used again.
class FlyCoinController : public SceneSingleton<FlyCoinController> {
public:
    FlyCoinController(UserManager& userManager, std::string coinSprite);

    void OnCreate() override;
    /// From a canvas point. At least one coin flies when there is anything to credit.
    void FlyCoin(Vec2 startPosition, Node& end, int addCoins, int flyCount = 6);

private:
    std::vector<Node*> TakeCoins(int count);
    void PlayFly(Node& coin, int index, int childCount, Vec3 originScale, int addCount, Node& end);
    static void ShowCoinAnimation(Node& end, Vec3 originScale, bool last);

    UserManager& userManager;
    std::string coinSprite;
};

}  // namespace merrodale
