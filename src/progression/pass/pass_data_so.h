#pragma once

#include <string>
#include <vector>

namespace merrodale {

class Archive;
class AssetLibrary;

// One level of the battle pass. A box id is empty unless that track's reward is a box.
struct PassRewardSystemDataObject {
    int Level = 0;
    int NeedWeedCount = 0;  // the season's seed total that reaches this level
    std::string LowBoxId;
    std::string HightBoxId;

    void Serialize(Archive& archive);
};

// Where a seed total stands on the ladder of levels.
struct PassLevelProgress {
    int Level = 0;
    int CurrentLevelAmount = 0;   // seeds towards the next level
    int CurrentLevelMaxNeed = 0;  // out of this many

    bool operator==(const PassLevelProgress&) const = default;
};

// The levels of the battle pass, in order. Beyond the last row they go on for ever, each as long as the last.
struct PassRewardSystemDataSo {
    explicit PassRewardSystemDataSo(const AssetLibrary& assets);

    std::vector<PassRewardSystemDataObject> PassRewardSystemDataObjects;

    PassLevelProgress ProgressAt(int seeds) const;
};

// One daily task of the battle pass. Its id is its position plus one.
struct PassTaskSystemDataObject {
    int Id = 0;
    std::string Type;
    int Count = 1;               // the amount that makes one completion
    int RewardCount = 0;         // seeds for each completion
    int CouldCompleteCount = 1;  // completions allowed in a day

    void Serialize(Archive& archive);
};

// The daily tasks of the battle pass.
struct PassTaskSystemDataSo {
    explicit PassTaskSystemDataSo(const AssetLibrary& assets);

    std::vector<PassTaskSystemDataObject> TaskSystemDataObjects;
};

}  // namespace merrodale
