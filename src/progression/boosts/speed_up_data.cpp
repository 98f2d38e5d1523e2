#include "progression/boosts/speed_up_data.h"

#include "engine/core/archive.h"

namespace merrodale {

void SpeedUpData::SetAsSpeedUp(std::int64_t end, std::int64_t now) {
    ActivityEndTimestamp = end;
    SpeedUpEndTimestamp = end;
    ResetCountDown(now);
}

void SpeedUpData::Serialize(Archive& archive) {
    ActivityWindow::Serialize(archive);
    ARCHIVE(archive, SpeedUpEndTimestamp, BaseSpeedCoefficient, CountDown);
}

}  // namespace merrodale
