#pragma once

#include "commerce/rewards/box_reward_so.h"
#include "engine/scene/component.h"

namespace merrodale {

class Image;
class ManagerContentItem;
class SmallTownAdministratorContentItem;
class Text;

/// The face of the card that comes out of a box: a picture of the item, its name and its count.
class BoxRewardContent : public Component {
public:
    explicit BoxRewardContent(const GlobalDataManager& globalData) : globalData(globalData) {}

    void Show(const BoxItem& item);

    ManagerContentItem* managerContentItem = nullptr;
    SmallTownAdministratorContentItem* administratorContentItem = nullptr;
    Node* objPlainCard = nullptr;
    Image* imageIcon = nullptr;
    Text* textTitle = nullptr;
    Text* textIncrCount = nullptr;

private:
    void InitializeNormal(const PlainReward& reward);
    void InitializeManager(const ManagerCards& cards);
    void InitializeAdministrator(const AdministratorCards& cards);
    void InitializeClip(const BlueprintClips& clips);

    const GlobalDataManager& globalData;
};

}  // namespace merrodale
