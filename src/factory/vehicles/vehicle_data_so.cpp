#include "factory/vehicles/vehicle_data_so.h"

#include "engine/core/archive.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

void VehicleDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, LeveUpCosts);
}

VehicleDataSo::VehicleDataSo(const AssetLibrary& assets)
    : VehicleDataSo(LoadTable<VehicleDataSo>(assets, "VehicleDataSo")) {}

void VehicleDataSo::Serialize(Archive& archive) {
    ARCHIVE(archive, VehicleSpeeds, VehicleDataObjects, VehicleQuantityLevelPrices);
}

}  // namespace merrodale
