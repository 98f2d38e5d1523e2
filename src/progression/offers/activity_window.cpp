#include "progression/offers/activity_window.h"

#include "engine/core/archive.h"

namespace merrodale {

void ActivityWindow::SetActivityInterval(std::int64_t start, std::int64_t end) {
    ActivityStartTimestamp = start;
    ActivityEndTimestamp = end;
}

void ActivityWindow::Serialize(Archive& archive) {
    ARCHIVE(archive, ActivityStartTimestamp, ActivityEndTimestamp);
}

}  // namespace merrodale
