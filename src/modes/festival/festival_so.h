#pragma once

#include <span>
#include <string>
#include <vector>

#include "commerce/rewards/random_data.h"
#include "engine/core/channel.h"
#include "engine/core/ordered_map.h"
#include "modes/festival/festival_types.h"

namespace merrodale {

class EventLogManager;
class GlobalConfigDataManager;
class GlobalDataManager;
class Random;
class TextTable;
struct FestivalData;
struct FestivalDataBlueprintObject;

/// Which kinds of festival the player can hold, and their blueprints. A kind needs both its unlock condition and its
/// blueprint, which is unlocked and levelled by compounding whole sets of the clips that come in boxes.
class FestivalSo {
public:
    using Type = FESTIVAL_ORDER_TYPE;
    /// A clip's id is its type times this, plus its slot.
    static constexpr int kClipIdsPerType = 1000;
    static constexpr int kMostStars = 4;

    struct Unlock {
        bool unlocked = false;
        std::string reason = {};  // translated; empty while the site is unfinished
    };

    FestivalSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, Random& random,
               const TextTable& texts, EventLogManager& eventLog, Channel<>& festivalClipUpdateSE,
               Channel<>& balanceUpdatedSE);

    /// The kinds that are ever offered.
    static std::span<const Type> PlayableTypes();

    Unlock IsUnlockedByTimes(Type type) const;
    bool IsUnlockedByClip(Type type) const;
    Unlock IsUnlocked(Type type) const;
    /// Records in the save every kind whose condition holds.
    void CheckFestivalUnLockByTimeState();

    /// The blueprint's level; 0 while the kind is locked.
    int GetFestivalLevel(Type type) const;
    bool IsMaxLevel(int level) const;
    int GetStar(Type type) const;

    bool CheckFestivalClipCompoundPrice(const FestivalDataBlueprintObject& row) const;
    bool CheckCouldCompound(Type type) const;
    bool CheckAllBlueprintTip() const;
    /// Unlocks or levels a blueprint; does nothing unless `CheckCouldCompound`.
    void CompoundClips(Type type);

    /// Draws and grants the clips of one box: at most five, of at most three ids, favouring incomplete sets. The box's
    /// grant saves them with the rest of it.
    std::vector<RandomData> RandomClip();

    /// The kind whose clips page is open.
    Type currentFestivalClipType = Type::ORDER_1;

private:
    FestivalData& Data() const;
    const FestivalDataBlueprintObject& NextBlueprint(Type type) const;
    OrderedMap<int, int> DrawableClips(const std::vector<RandomData>& drawn) const;

    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    Random& random;
    const TextTable& texts;
    EventLogManager& eventLog;
    Channel<>& festivalClipUpdateSE;
    Channel<>& balanceUpdatedSE;
};

}  // namespace merrodale
