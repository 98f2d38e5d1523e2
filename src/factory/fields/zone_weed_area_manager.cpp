/*
 * Builds the fields with their plots, click areas and lock marks, and passes later changes on to
 * them. The plots hold a reference to the one `plantModels` array here, so its names must be
 * filled in before the first plot is created. Lock states are shared with the save data, but the
 * marks follow them only when `CheckLock` runs.
 */
#include "factory/fields/zone_weed_area_manager.h"

#include "engine/render/model.h"
#include "engine/world/box_collider.h"
#include "factory/fields/zone_weed_manager.h"
#include "infrastructure/global_data_manager.h"
#include "progression/research/weed_research_data.h"
#include "ui/sound/audio_click_trigger.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {

void ZoneWeedAreaManager::Initialize() {
    // There are no fields yet, so this only fills in the model names that the plots need as soon
    // as they are initialized.
    InitializeAndResetType();
    // Fields are added in enum order, which is what lets the list be indexed by type. A second
    // call would add them all again.
    for (const ZONE_WEED_AREA_TYPE area : EnumValues<ZONE_WEED_AREA_TYPE>())
        ZoneWeedManagers.push_back(&CreateArea(area));
}

void ZoneWeedAreaManager::InitializeAndResetType() {
    const int researchLevel = globalData.StorageDataSo.WeedResearchData->GetCurrentLevel(globalData.IsInWestWorld());
    for (int index = 0; index < std::ssize(plantModels); ++index)
        plantModels[index] = models.Plant(index, researchLevel);
    for (ZoneWeedManager* field : ZoneWeedManagers)
        field->ResetType();
}

ZoneWeed* ZoneWeedAreaManager::Find(const std::string& key) const {
    for (const ZoneWeedManager* field : ZoneWeedManagers) {
        for (ZoneWeed* plot : field->ZoneWeeds) {
            if (plot->Key() == key) return plot;
        }
    }
    return nullptr;
}

void ZoneWeedAreaManager::CheckLock() {
    for (ZoneWeedManager* field : ZoneWeedManagers)
        field->CheckLock();
}

ZoneWeedManager& ZoneWeedAreaManager::CreateArea(ZONE_WEED_AREA_TYPE area) {
    ZoneWeedData& data = *globalData.StorageDataSo.ZoneWeedData;
    Node& field = plan.fields.at(ToInt(area)).AddTo(GetNode(), Format("Field{0}", ToInt(area) + 1));

    std::vector<ZoneWeed*> plots;
    for (const Vec3& position : plan.plots.Positions()) {
        // The golden angle turns each plant differently, so that one model does not look like wallpaper.
        constexpr float kTurnPerPlot = 137.5f;
        // The number becomes part of the saved key, so another order of positions in the plan
        // would hand saved states to other plots. It also sets the turn: plot 2 stands at 275
        // degrees.
        const int itemId = static_cast<int>(plots.size());
        Node& node = field.AddChild("Plot");
        node.SetLocalPosition(position);
        node.SetLocalEuler({0, kTurnPerPlot * static_cast<float>(itemId), 0});
        plots.push_back(&node.Add<ZoneWeed>(plantModels, effectSE));
        plots.back()->Initialize(data, area, itemId);
    }

    const Vec2 bed = plan.plots.BedSize();
    // The box is 1 high and centred at 0.5, so it stands on the ground.
    field.Add<BoxCollider>(Vec3(bed.x, 1, bed.y), Vec3(0, 0.5f, 0));
    field.Add<ClickTrigger>().OnClick.Subscribe(*this, [this] { uiShowSE.Raise({UI_TYPE::Plantation}); });
    field.Add<AudioClickTrigger>();

    // The mark has to exist before the manager, which sets its visibility on creation.
    Node& lockedMark = SpawnModel(field, models.Dressed("fields/lock_mark")).GetNode();
    return field.Add<ZoneWeedManager>(area, data.ZoneWeedAreaStates.At(area), std::move(plots), lockedMark);
}

}  // namespace merrodale
