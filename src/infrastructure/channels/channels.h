#pragma once

#include <cstdint>
#include <string>

#include "engine/core/channel.h"
#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/channels/effect_channels.h"
#include "infrastructure/channels/factory_channels.h"
#include "infrastructure/channels/guide_channel.h"
#include "infrastructure/channels/purchase_channels.h"
#include "infrastructure/channels/task_channel.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale {

/// Every channel of the game; they last for the whole run. Only layouts and scene builders include this header: a rule
/// or a component is handed the few channels that it raises. Texts on a channel are already translated.
struct Channels {
    // The tick.
    Channel<> intervalVoidSo;
    Channel<std::int64_t> intervalSo;  // with the clock

    // Scene moves.
    Channel<> rebuildFactorySE;   // request: reload the factory after a rebuild
    Channel<> openSmallTownSE;    // request: go to the small town
    Channel<> enterSmallTownSE;   // arrived there
    Channel<> backToWorldSE;      // request: leave the small town
    Channel<> backToWorldOverSE;  // back in the factory

    // Pages, messages and effects.
    UIShowSE uiShowSE;
    Channel<std::string> noticeSE;
    NoticeWithCallbackSE noticeWithCallbackSE;
    Channel<std::string> toastSE;
    ShowTipsSE showTipsSE;
    GameEffectManagerSE gameEffectManagerSE;
    ShowCollectionEffectSE showCollectionEffectSE;
    LevelUpAnimationSE levelUpAnimationSE;  // the burst on something that went up a level
    LevelUpAnimationSE buttonAnimationSE;   // the burst on a tapped price button
    CameraViewChangeSE cameraViewChangeSE;
    FreeCameraSwitchSE freeCameraSwitchSE;

    // Fields, stores and machines.
    Channel<> zoneWeedUpdatedSE;  // workers were hired or got better tools
    Channel<> zoneWeedAreaUnlockedSE;
    Channel<ZONE_STORE_TYPE> zoneWeedAreaPosChangeSE;  // a field's store has moved
    Channel<> zoneStoreUpdatedSE;
    MachineTypeSE machineTypeBuildSE;
    MachineTypeSE machineTypeLevelUpSE;
    MachineTypeSE machineTypeSpeedLevelUpSE;
    Channel<> zoneMachineUpdatedSE;  // a machine was built from the machine list

    // Vehicles, orders and guests.
    Channel<> zoneVehicleUpdatedSE;
    Channel<VEHICLE_TYPE> vehicleWakeUpSE;
    OrderStateChangeSE normalOrderStateChangeSE;
    OrderStateChangeSE bigOrderStateChangeSE;
    Channel<> normalOrderProcessChangeSE;  // goods were delivered to the order
    Channel<> bigOrderProcessChangeSE;
    Channel<int> orderRefuseSE;  // with the index of the offer
    NormalGuestStateChangeSE normalGuestStateChangeSE;

    // Balances and the shop.
    Channel<> balanceUpdatedSE;
    TscStringSE buyProductSE;
    RestoreProductSE restorePurchasesSE;
    Channel<> iapInitializedSE;  // the store knows its prices
    ShopBuySuccessSE shopBuySuccessSE;
    UISubTypeSE shopScrollMoveSE;
    Channel<> shopManagerCardRefreshSE;  // a re-roll of the card offers was paid for
    Channel<> buySmallTownPackageSE;

    // Progression.
    Channel<> managerLevelUpSE;
    Channel<> weedResearchUpdatedSE;
    TaskIncrSE taskIncrSE;
    TaskIncrSE passTaskIncrSE;  // progress that only the battle pass counts; see GlobalDataManager::IncrPassTask
    Channel<> taskSystemUpdatedSE;
    Channel<> menuUpdatedSE;  // an entry of the menu may have been unlocked
    GuideSE guideSE;          // a tutorial step starts
    GuideSE guideFinishSE;
    Channel<> createGuideSE;  // the tutorial wants its guest
    Channel<> speedUpSE;
    Channel<> noSleepSE;             // the no-sleep boost was taken
    Channel<> sleepStatusUpdatedSE;  // its countdown crossed zero
    Channel<> vipInvestorSE;

    // The festival and the small town.
    Channel<> festivalStageUpdatedSE;
    Channel<> festivalOrderUpdatedSE;
    ConfirmCancelOrderSE confirmCancelOrderSE;
    Channel<> festivalOrderCancelSE;
    Channel<> festivalClipUpdateSE;
    Channel<> smallTownBuildLevelUpSE;
    Channel<SMALL_TOWN_TYPES> showSmallTownCollectEffectSE;
    Channel<> administratorLevelUpSE;
};

}  // namespace merrodale
