/*
 * Saves and loads the research progress, and keeps an entry in the map for every strain.
 */
#include "progression/research/weed_research_data.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void WeedResearchStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, WeedResearchObjectStatus);
    ARCHIVE_WITHIN(archive, kSavedSeconds, WeedResearchEndTimeStamp);
    ARCHIVE_COUNT_DOWNS(archive, WeedResearchEndCountDown);
}

// Runs for a new game and again after loading, so At finds every strain even if a save lacks some.
// With CurrentLevel 3, the strains 0 to 3 are set to RESEARCHED, whatever status was loaded for
// them.
void WeedResearchData::AddMissingLevels() {
    for (const WEED_LEVEL_TYPE level : EnumValues<WEED_LEVEL_TYPE>()) {
        const auto& state = WeedResearchStateObjectDic.FindOrAdd(level, std::make_shared<WeedResearchStateObject>());
        if (ToInt(level) <= CurrentLevel) state->WeedResearchObjectStatus = WEED_RESEARCH_OBJECT_STATUS::RESEARCHED;
    }
}

void WeedResearchData::Serialize(Archive& archive) {
    ARCHIVE(archive, CurrentLevel, WeedResearchStateObjectDic);
    ARCHIVE_WITHIN(archive, kSavedSeconds, LastClickSkipTime);
    // CurrentLevel is later cast to a strain and used as a row index, so it has to be a real one.
    archive.Require(CurrentLevel >= 0 && CurrentLevel <= ToInt(WEED_LEVEL_TYPE::LEVEL_8),
                    "CurrentLevel is out of range");
    if (archive.IsReading()) AddMissingLevels();
}

}  // namespace merrodale
