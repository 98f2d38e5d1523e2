#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "factory/fields/zone_weed.h"

namespace merrodale {

/// One field: its plots, which it has even while it is locked, and the mark that shows it is for sale.
class ZoneWeedManager : public Component {
public:
    ZoneWeedManager(ZONE_WEED_AREA_TYPE area, std::shared_ptr<const ZoneWeedAreaStateObject> state,
                    std::vector<ZoneWeed*> plots, Node& lockedMark)
        : ZoneWeedAreaType(area), ZoneWeeds(std::move(plots)), state(std::move(state)), lockedMark(lockedMark) {}

    void OnCreate() override { CheckLock(); }

    bool IsLocked() const { return state->IsLocked; }
    void CheckLock();
    void ResetType();
    /// The free plot in this state that is nearest to `position`, the first of equals; or null.
    ZoneWeed* FindNearest(Vec3 position, ZONE_WEED_STATE wanted) const;

    const ZONE_WEED_AREA_TYPE ZoneWeedAreaType;
    const std::vector<ZoneWeed*> ZoneWeeds;

private:
    std::shared_ptr<const ZoneWeedAreaStateObject> state;
    Node& lockedMark;
};

}  // namespace merrodale
