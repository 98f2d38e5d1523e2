/*
 * Loads the field prices from the ZoneWeedAreaConfig table, with `Serialize` naming the one column
 * that is read.
 */
#include "factory/fields/zone_weed_area_data_so.h"

#include "engine/core/archive.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

ZoneWeedAreaDataSo::ZoneWeedAreaDataSo(const AssetLibrary& assets)
    : ZoneWeedAreaDataSo(LoadTable<ZoneWeedAreaDataSo>(assets, "ZoneWeedAreaConfig")) {}

void ZoneWeedAreaDataSo::Serialize(Archive& archive) {
    ARCHIVE(archive, UnlockPrices);
}

}  // namespace merrodale
