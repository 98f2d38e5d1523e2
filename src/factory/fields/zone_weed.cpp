/*
 * Runs the life of one plot and shows the model that fits its state. The state lives in the saved
 * entry, which the plot shares, so a change made through `ChangeState` is in the save data at
 * once. Growth is driven by timers, while picking and planting are reported by the workers through
 * the `SetAs` methods.
 */
#include "factory/fields/zone_weed.h"

#include <algorithm>

#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "infrastructure/common_type/tuning.h"
#include "ui/effects/tween_scale.h"

namespace merrodale {
namespace {

constexpr int kBareModel = 0;
constexpr int kFirstGrowthModel = 1;
constexpr int kRipeModel = 5;
constexpr int kGrowthStages = 4;
constexpr float kSwayWhilePicked = 2;

}  // namespace

void ZoneWeed::Initialize(ZoneWeedData& data, ZONE_WEED_AREA_TYPE area, int itemId) {
    zoneWeedAreaType = area;
    growingAnim = &GetNode().Add<TweenScale>(TweenScale::Settings{
        .orignal = Vec3(0.6f), .during = 0.4f, .cur = Ease::OutBack, .loop = 1, .playOnCreate = false});
    key = Format("{0}_{1}", area, itemId);
    // The entry comes back corrected to bare or ripe, so no growth timer has to be restarted here.
    stateObject = data.GetZoneWeedStateObject(key);
    HandleState();
}

void ZoneWeed::ResetType() {
    GetNode().DestroyChildren();
    cachedWeedObjs = {};
    HandleState();
}

// The state stays RIPE during the picking; only the lock keeps other workers off the plot.
void ZoneWeed::SetAsPicking() {
    currentWeedObj->material.values[kSwayAmplitude] = kSwayWhilePicked;
    effectSE.Raise({GAME_EFFECT_TYPE::PICK, GetNode().Position(), std::string(), 0.0f, &GetNode()});
}

// This frees the lock, yet no picker takes the plot again, since they search for RIPE.
void ZoneWeed::SetAsWaitingForCollected() {
    ChangeState(ZONE_WEED_STATE::WAITING_FOR_COLLECT);
    PickedClear();
}

void ZoneWeed::SetAsPicked() {
    ChangeState(ZONE_WEED_STATE::PICKED);
    PickedClear();
}

void ZoneWeed::SetAsGrowing() {
    ChangeState(ZONE_WEED_STATE::GROWING);
    IsLocked = false;
    constexpr float kStageDuration = CommonType::WEED_GROW_DURATION / kGrowthStages;
    // Four minutes make stages of 60 seconds: the first shows at once through `ChangeState`, the
    // others after 60, 120 and 180.
    Every(kStageDuration, kStageDuration, [this] { Growing(); });
    After(CommonType::WEED_GROW_DURATION, [this] { SetAsPipe(); });
}

void ZoneWeed::ChangeState(ZONE_WEED_STATE state) {
    // Setting the same state again must not restart the growth display.
    if (state == State()) return;
    stateObject->ZoneWeedState = state;
    HandleState();
}

void ZoneWeed::HandleState() {
    switch (State()) {
        case ZONE_WEED_STATE::PICKED: Show(kBareModel); break;
        case ZONE_WEED_STATE::GROWING:
            // `Growing` adds one before it shows anything, so -1 leads to stage 0.
            growingLevel = -1;
            Growing();
            break;
        case ZONE_WEED_STATE::RIPE:
            Show(kRipeModel);
            // The ripe model is kept between harvests and would still sway from the last picking.
            currentWeedObj->material.values[kSwayAmplitude] = 0;
            break;
        case ZONE_WEED_STATE::WAITING_FOR_COLLECT: Show(kRipeModel); break;
    }
}

void ZoneWeed::Growing() {
    // The repeating timer is also due when growth ends; the limit keeps that tick from reaching
    // the ripe model early.
    growingLevel = std::min(growingLevel + 1, kGrowthStages - 1);
    Show(kFirstGrowthModel + growingLevel);
    growingAnim->Play();
}

void ZoneWeed::SetAsPipe() {
    CancelTimers();
    ChangeState(ZONE_WEED_STATE::RIPE);
}

void ZoneWeed::PickedClear() {
    IsLocked = false;
    effectSE.Raise({GAME_EFFECT_TYPE::PICK, &GetNode()});
}

void ZoneWeed::Show(int modelIndex) {
    if (currentWeedObj != nullptr) currentWeedObj->SetActive(false);
    currentWeedObj = &LoadWeedObject(modelIndex);
    currentWeedObj->SetActive(true);
}

Model& ZoneWeed::LoadWeedObject(int modelIndex) {
    // A reference to the slot, so that the assignment below fills the cache.
    Model*& model = cachedWeedObjs.at(modelIndex);
    if (model == nullptr) model = &SpawnModel(GetNode(), plantModels.at(modelIndex));
    return *model;
}

}  // namespace merrodale
