/*
 * Loads the kinds of box from BoxConfig and finds one by any of the ids that its row lists.
 */
#include "commerce/rewards/box_table.h"

#include <algorithm>

#include "infrastructure/config/load_table.h"

namespace merrodale {

void BoxObject::Range::Serialize(Archive& archive) {
    ARCHIVE(archive, Min, Max);
}

void BoxObject::Serialize(Archive& archive) {
    ARCHIVE(archive, BoxIds, Contents, ManagerGroup, Cards, BonusCards, Diamonds, HireCards, CoinSeconds, Model,
            OpeningClip, LoopClip, PassTask, WestWorldEvent);
}

BoxTable::BoxTable(const AssetLibrary& assets) : boxes(LoadTable<std::vector<BoxObject>>(assets, "BoxConfig")) {}

const BoxObject* BoxTable::Find(std::string_view boxId) const {
    // The first row that lists the id wins.
    const auto box =
        std::ranges::find_if(boxes, [&](const BoxObject& row) { return std::ranges::count(row.BoxIds, boxId) > 0; });
    // The pointer leads into the table's own vector, so it must not outlive the table.
    return box == boxes.end() ? nullptr : &*box;
}

const BoxObject& BoxTable::FindOrPlainest(std::string_view boxId) const {
    const BoxObject* box = Find(boxId);
    // The plainest box is simply the first row, so the table needs at least one.
    return box ? *box : boxes.front();
}

}  // namespace merrodale
