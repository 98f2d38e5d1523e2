#include "progression/offers/activity_window.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void ActivityWindow::SetActivityInterval(std::int64_t start, std::int64_t end) {
    ActivityStartTimestamp = start;
    ActivityEndTimestamp = end;
}

void ActivityWindow::Serialize(Archive& archive) {
    ARCHIVE_WITHIN(archive, kSavedSeconds, ActivityStartTimestamp, ActivityEndTimestamp);
}

}  // namespace merrodale
