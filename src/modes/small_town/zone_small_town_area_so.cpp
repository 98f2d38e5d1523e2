/*
 * Reads the town's layout from its world file and derives one close-up camera view for each site.
 */
#include "modes/small_town/zone_small_town_area_so.h"

#include "engine/content/asset_library.h"
#include "engine/core/archive.h"

namespace merrodale {

ZoneSmallTownAreaSo::ZoneSmallTownAreaSo(const AssetLibrary& assets) {
    constexpr char kFile[] = "worlds/town.json";
    const Json json = assets.ReadJson(kFile);
    Within(kFile, [&] { ReadJson(json, *this, UnknownMembers::Refuse); });
    // Needs the positions and `closeUpLift` from the file, so it follows the reading. The views
    // are appended in site order, after any that the file itself lists.
    for (const plan::Spot& site : smallTownPos)
        camera.views.push_back({site.x, site.z, closeUpLift});
}

void ZoneSmallTownAreaSo::Serialize(Archive& archive) {
    ARCHIVE(archive, smallTownPos, siteSize, canvasPos, guestPos, guestChildPos, djPos, managerPos, camera,
            closeUpLift);
    archive.Require(smallTownPos.size() == EnumValues<SMALL_TOWN_TYPES>().size(), "every building needs a site");
}

}  // namespace merrodale
