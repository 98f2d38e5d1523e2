#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/named_enum.h"
#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;

NAMED_ENUM(WEED_RESEARCH_OBJECT_STATUS, WAIT_RESEARCH, RESEARCHING, RESEARCHED);

/// How far the research of one strain has come.
struct WeedResearchStateObject {
    WEED_RESEARCH_OBJECT_STATUS WeedResearchObjectStatus = WEED_RESEARCH_OBJECT_STATUS::WAIT_RESEARCH;
    std::int64_t WeedResearchEndTimeStamp = 0;
    std::int64_t WeedResearchEndCountDown = 0;

    /// Follows the clock forward, and takes the end back with it when it goes back. Not looked at yet, it has no more
    /// than `whole` left, the length of its research.
    void ResetCountDown(std::int64_t timestamp, std::int64_t whole = std::numeric_limits<std::int64_t>::max()) {
        WeedResearchEndCountDown = CountDownTo(WeedResearchEndTimeStamp, WeedResearchEndCountDown, timestamp, whole);
    }

    void Serialize(Archive& archive);
};

/// The saved research, which both maps share and a rebuild keeps. The first strain is known from the start.
struct WeedResearchData {
    WeedResearchData() { AddMissingLevels(); }

    int CurrentLevel = 0;  // the best strain researched, as a WEED_LEVEL_TYPE value
    std::int64_t LastClickSkipTime = 0;
    OrderedMap<WEED_LEVEL_TYPE, std::shared_ptr<WeedResearchStateObject>> WeedResearchStateObjectDic;

    WeedResearchStateObject& At(WEED_LEVEL_TYPE level) const { return *WeedResearchStateObjectDic.At(level); }
    /// The strain that grows on the fields. Daru Direv always grows the second.
    int GetCurrentLevel(bool isInWestWorld) const { return isInWestWorld ? 1 : CurrentLevel; }

    void Serialize(Archive& archive);

private:
    void AddMissingLevels();
};

}  // namespace merrodale
