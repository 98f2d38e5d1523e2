/*
 * Sets up one belt per transport type and lets them all check for waiting goods on request. The
 * type's number selects the plan entry, the packing line's model and the route, so the three must
 * share one order.
 */
#include "factory/stores/zone_transport_manager.h"

#include "engine/render/model.h"
#include "factory/stores/store_tables.h"
#include "factory/stores/zone_store_manager.h"
#include "factory/stores/zone_transport.h"

namespace merrodale {

void ZoneTransportManager::Initialize() {
    for (const ZONE_TRANSPORT_TYPE type : EnumValues<ZONE_TRANSPORT_TYPE>()) {
        const plan::Belt& belt = plan.belts.at(ToInt(type));
        Node& node = belt.start.AddTo(GetNode(), EnumName(type));
        SpawnModel(node, models.Belt(PackingLine(ToInt(type)), belt.length));

        auto& transport = node.Add<ZoneTransport>(storage, zoneStoreUpdateSE);
        const ZoneStore& stock = stores.At(CommonType::ZONE_TRANSPORT_STORE_MAP(type).targetZoneStoreType);
        // Items use the stock's unit model, which ZoneStore fills in during its own Initialize;
        // run earlier, this would pass on an empty name.
        transport.Initialize(type, belt, stores, stock.ProductModel());
        zoneTransports.push_back(&transport);
    }
}

void ZoneTransportManager::OnCheckAndAction() {
    for (ZoneTransport* transport : zoneTransports)
        transport->OnCheckAndAction();
}

}  // namespace merrodale
