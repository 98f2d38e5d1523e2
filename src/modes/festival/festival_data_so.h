#pragma once

#include <vector>

namespace merrodale {

class Archive;
class AssetLibrary;

/// What one kind of festival needs and pays, before managers and blueprints adjust it.
struct FestivalDataObject {
    int FestivalId = 0;  // its FESTIVAL_ORDER_TYPE plus one
    double WeedProduct = 0;
    double WeedCake = 0;
    double WeedWine = 0;
    int RewardCoinTime = 0;  // seconds of factory income
    int RewardBuildCard = 0;
    int BuildTime = 0;        // minutes
    int NeedRebuildTime = 0;  // the factory level that unlocks it
    int Star = 0;
    int SendFreeChest = 0;  // 1: it also pays a free box
    int VipLimit = 0;       // the minutes in which a VIP's order has to be built

    void Serialize(Archive& archive);
};

/// One blueprint level: what it costs to reach, and what it adds to an order's reward.
struct FestivalDataBlueprintObject {
    int Level = 0;
    int LevelUpNeedHireCard = 0;
    int LevelUpNeedBuildCard = 0;
    int RewardEmpirical = 0;  // small-town experience
    float LevelUpEffect = 0;  // the extra share of coins and building cards

    void Serialize(Archive& archive);
};

/// The festival's tables.
struct FestivalDataSo {
    explicit FestivalDataSo(const AssetLibrary& assets);

    std::vector<FestivalDataObject> FestivalDataObjects;                              // by type
    std::vector<merrodale::FestivalDataBlueprintObject> FestivalDataBlueprintObject;  // from level 1 on
    std::vector<int> Stars;                                                           // by type
};

}  // namespace merrodale
