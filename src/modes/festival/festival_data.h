#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "infrastructure/common_type/tuning.h"
#include "modes/festival/festival_order_object.h"
#include "modes/festival/festival_types.h"

namespace merrodale {

/// The festival site. It only moves forward, and each move does nothing unless the site is at the stage before it.
struct FestivalStageStateObject {
    static constexpr std::int64_t Stage1BuildDuration = CommonType::FESTIVAL_STAGE_1_BUILD_DURATION;
    static constexpr std::int64_t Stage2BuildDuration = CommonType::FESTIVAL_STAGE_2_BUILD_DURATION;

    FESTIVAL_STAGE stage = FESTIVAL_STAGE::STAGE_0;
    std::int64_t buildEndTimestamp = 0;
    std::int64_t BuildCountDown = 0;

    bool IsStageDone() const { return stage == FESTIVAL_STAGE::STAGE_DONE; }

    void SetAsStage1();
    void SetAsStage1Build(std::int64_t now);
    void SetAsStage2();  // only once the build has run out
    void SetAsStage2Build(std::int64_t now);
    void SetAsStageDone();  // likewise

    void SpeedUpBuild(std::int64_t seconds, std::int64_t now);
    /// Follows the clock forward, and takes the end back with it when it goes back. A build not looked at yet has no
    /// more than a whole step left.
    void ResetBuildCountDown(std::int64_t now) {
        BuildCountDown =
            CountDownTo(buildEndTimestamp, BuildCountDown, now, std::max(Stage1BuildDuration, Stage2BuildDuration));
    }

    /// From 0 to 1 while a step is building, otherwise 0.
    float GetBuildingProcess() const;

    void Serialize(Archive& archive);
};

/// Everything saved about the festival: the site, the orders on offer, and the blueprints with their clips.
struct FestivalData {
    static constexpr int kClipSlots = 9;  // the clips that make up one blueprint
    static constexpr int maxLevel = 10;

    FestivalData();

    std::shared_ptr<merrodale::FestivalStageStateObject> FestivalStageStateObject;
    int FestivalOrderCompletedCount = 0;
    std::vector<std::shared_ptr<FestivalContentOrderObject>> FestivalContentOrderObjects;  // none or three
    std::int64_t LastClickSkipTime = 0;                           // of an advert that shortened a build
    OrderedMap<FESTIVAL_ORDER_TYPE, int> FestivalLevelDic;        // a type is absent until its blueprint is unlocked
    OrderedMap<FESTIVAL_ORDER_TYPE, bool> OpenFestivalByTimeDic;  // whether its unlock condition was ever met
    OrderedMap<FESTIVAL_ORDER_TYPE, OrderedMap<int, int>> Chips;  // clips held, by slot

    void AddChips(FESTIVAL_ORDER_TYPE type, int slot, int count);

    /// Adds one whole set of clips, and takes one if there is one.
    void GiveClips(FESTIVAL_ORDER_TYPE type);
    bool UseChips(FESTIVAL_ORDER_TYPE type);

    /// The number of whole sets held.
    int GetSmallCount(FESTIVAL_ORDER_TYPE type) const;

    /// Whether the sets held are enough for the last level, so that more clips would be wasted.
    bool GetFestivalLevelIsFullLevel(FESTIVAL_ORDER_TYPE type) const;
    bool GetAllFestivalLevelIsFull() const;

    /// Grants `count` whole blueprints: the first unlocks the type if need be, the others become clips.
    void AddSeriesChips(FESTIVAL_ORDER_TYPE type, int count);

    /// Looks at the site's countdown and at every order's, whether or not it runs, as of `now`.
    void FollowClock(std::int64_t now) const;

    void Serialize(Archive& archive);
};

}  // namespace merrodale
