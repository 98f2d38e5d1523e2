/*
 * Builds the objects that live for the whole run and hands them out by type. MakeRuleBook
 * constructs one RuleBook on the heap, whose members are created in declaration order and
 * destroyed in reverse. Entries hold references to one another, to the engine, to the outside and
 * to the channels, so those three must outlive the book. Rules::Get<T> goes through EntryOf<T>,
 * which the OFFER lines specialize for one type each. An entry without an OFFER line can be used
 * inside the book but not fetched by a scene.
 */
#include "scenes/rule_book.h"

#include "commerce/adverts/interstitial_video_manager.h"
#include "commerce/adverts/reward_video_log_manager.h"
#include "commerce/purchases/iap_so.h"
#include "commerce/purchases/store.h"
#include "commerce/rewards/box_reward_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/content/content_packs.h"
#include "engine/content/text_table.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "factory/fields/zone_weed_area_manager_so.h"
#include "factory/fields/zone_weed_picker_hire_so.h"
#include "factory/fields/zone_weed_picker_tool_so.h"
#include "factory/fields/zone_weed_picker_train_so.h"
#include "factory/fields/zone_weed_planter_hire_so.h"
#include "factory/fields/zone_weed_planter_train_so.h"
#include "factory/fields/zone_weed_worker_so.h"
#include "factory/figures/manager_figures.h"
#include "factory/guests/normal_guest_so.h"
#include "factory/income/income_so.h"
#include "factory/income/offline_so.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_so.h"
#include "factory/orders/order_generator.h"
#include "factory/orders/order_state_so.h"
#include "factory/plan/factory_plan.h"
#include "factory/stores/zone_store_manager_so.h"
#include "factory/vehicles/vehicle_so.h"
#include "factory/vehicles/zone_transport_so.h"
#include "factory/vehicles/zone_vehicle_manager_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/save_keys.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/flow/interval_manager.h"
#include "infrastructure/flow/scene_loader.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/native/native_host.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "infrastructure/native/orvane_remote.h"
#include "infrastructure/native/orvane_system.h"
#include "infrastructure/reports/feishu_manager.h"
#include "infrastructure/rules.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_so.h"
#include "modes/festival/festival_stage_so.h"
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_experience_up_so.h"
#include "modes/small_town/small_town_so.h"
#include "modes/small_town/zone_small_town_area_so.h"
#include "modes/west_world/west_world_cycle.h"
#include "modes/west_world/west_world_milestone_data_so.h"
#include "modes/west_world/west_world_start.h"
#include "progression/boosts/money_up_so.h"
#include "progression/managers/manager_so.h"
#include "progression/missions/task_system_global.h"
#include "progression/missions/task_system_so.h"
#include "progression/offers/offer_so.h"
#include "progression/pass/pass_system_manager.h"
#include "progression/rebuild/rebuild_factory_so.h"
#include "progression/research/weed_research_so.h"
#include "progression/tutorial/guide_chain_so.h"
#include "progression/tutorial/guide_so.h"
#include "progression/tutorial/small_town_guide_so.h"
#include "scenes/outside.h"
#include "services/backend/orvane_api.h"
#include "services/backend/user_manager.h"
#include "ui/pages/game_ui_manager_so.h"

namespace merrodale {

/// Everything that lives for the whole run, wired together. A constructor only stores its references, so an entry may
/// refer to a later one. An entry names its collaborators first, and then the channels that it raises or hears.
///
/// Layouts and scenes can fetch only the entries that the OFFER list below names.
struct RuleBook {
    // The parameters share their names with the members: in engine(engine) the outer name is the
    // member and the inner one the parameter. The default initializers below see the members
    // instead, so they work only once these three references are bound.
    RuleBook(Engine& engine, Outside& outside, Channels& channels)
        : engine(engine), outside(outside), channels(channels) {}

    // These three come first because members are initialized in declaration order, and the
    // initializers below read through them at once. Moving one below its first use would read an
    // unbound reference.
    Engine& engine;
    Outside& outside;
    Channels& channels;

    // The engine and the outside.
    Scheduler& scheduler = engine.GetScheduler();
    // The references in this group are shortcuts to objects owned by the engine or the outside.
    // The book neither creates nor destroys them, unlike the entries held by value.
    AssetLibrary& assets = engine.Assets();
    TextTable& texts = engine.Texts();
    Random& random = engine.GetRandom();
    Clock& clock = outside.clock;
    Http& http = outside.http;
    Platform& platform = outside.platform;
    NativeHost& host = outside.host;
    AppSettings& settings = outside.settings;
    DebugBuild debugBuild{outside.isDebugBuild};
    // The path is computed during construction, so outside must already be bound. The save store
    // has no OFFER line: scenes reach saved data through StorageDataSo.
    SaveStore saveStore{outside.dataFolder / CommonType::ES3_STORAGE_PATH};
    Preferences preferences{outside.dataFolder};
    ContentPacks contentPacks{scheduler, assets, http, outside.dataFolder, settings.contentAddress};

    // clang-format off

    // Infrastructure.
    SceneState sceneState;
    OrvaneAppInteraction app{host, platform};
    OrvaneRemote remote{app};
    // Takes app and remote, which in turn take host and platform. These are all declared above,
    // though storing a reference would not require it.
    OrvaneSystem orvaneSystem{scheduler, host, app, remote, clock, debugBuild};
    EventLogManager eventLog{app};
    FeishuManager feishu{http, platform, settings.webhookAddress};
    GlobalConfigDataManager config{assets, sceneState};
    // Both lambdas capture this, so the book must stay at the address where it was built. The
    // first passes a message on to feishu. The second asks orderStateSo, which is declared much
    // further down, so StorageDataSo must not call it from its constructor. The braces around
    // WaitingSecond refuse a narrowing conversion, so a floating-point result would not compile.
    StorageDataSo storage{
        saveStore, sceneState, clock, config,
        [this](const std::string& message) { feishu.SendFeishuExceptionMessage(message); },
        {debugBuild.isOn, [this] { return std::int64_t{orderStateSo.WaitingSecond()}; }}};
    // globalData and smallTownSo refer to each other, so no order of declaration could put both
    // collaborators first. This works while the constructors merely store the references: calling
    // a method on smallTownSo from here would use an object that does not exist yet.
    GlobalDataManager globalData{
        storage, sceneState, config, smallTownSo, app,
        channels.taskIncrSE, channels.passTaskIncrSE};
    SceneLoader sceneLoader{engine, sceneState, globalData};
    // offlineSo and guideSo are declared further down, so the interval work must not start inside
    // this constructor. The inner braces build one bundle of collaborators, and the scheduler
    // stays a separate argument.
    IntervalManager intervalManager{scheduler, {
        storage, sceneState, clock, offlineSo, guideSo,
        channels.intervalVoidSo, channels.intervalSo, channels.festivalOrderUpdatedSE}};

    // Fields, stores and machines.
    FactoryPlan factoryPlan{assets};
    // One bundle serves the five worker upgrades below. It must stay above them: unlike a stored
    // reference, copying the bundle or reading its fields in their constructors needs it to be
    // built already.
    WorkerUpgrade::Services workerServices{
        globalData, config, eventLog,
        channels.balanceUpdatedSE, channels.zoneWeedUpdatedSE, channels.taskIncrSE};
    ZoneWeedPickerHireSo zoneWeedPickerHireSo{workerServices, channels.guideSE};
    // The planter's hire takes guideSo itself, while the picker's hire above takes the guide
    // channel.
    ZoneWeedPlanterHireSo zoneWeedPlanterHireSo{workerServices, guideSo};
    ZoneWeedPickerToolSo zoneWeedPickerToolSo{workerServices};
    // Training for pickers also depends on the tool upgrade, while training for planters has no
    // such partner.
    ZoneWeedPickerTrainSo zoneWeedPickerTrainSo{workerServices, zoneWeedPickerToolSo};
    ZoneWeedPlanterTrainSo zoneWeedPlanterTrainSo{workerServices};
    ZoneWeedPickerSo zoneWeedPickerSo{
        storage, config, zoneWeedPickerTrainSo,
        channels.gameEffectManagerSE, channels.balanceUpdatedSE};
    ZoneWeedPlanterSo zoneWeedPlanterSo{
        storage, config, zoneWeedPlanterTrainSo,
        channels.gameEffectManagerSE, channels.balanceUpdatedSE};
    ZoneWeedAreaManagerSo zoneWeedAreaManagerSo{storage};
    ZoneStoreManagerSo zoneStoreManagerSo{
        storage, config, eventLog,
        channels.balanceUpdatedSE, channels.zoneWeedAreaUnlockedSE, channels.zoneWeedAreaPosChangeSE,
        channels.taskIncrSE};
    // machineSo, incomeSo and guideChainSo refer to this entry, so a change to its levels can show
    // in building, income and the guide.
    MachineLevelUpSo machineLevelUpSo{
        globalData, config, eventLog,
        channels.balanceUpdatedSE, channels.machineTypeLevelUpSE, channels.machineTypeSpeedLevelUpSE,
        channels.taskIncrSE};
    MachineSo machineSo{
        globalData, config, texts, eventLog, app, machineLevelUpSo, guideSo,
        channels.balanceUpdatedSE, channels.machineTypeBuildSE, channels.taskIncrSE, channels.gameEffectManagerSE};
    // Six entries take incomeSo: offlineSo, orderGenerator, normalGuestSo, boxRewardSo,
    // rewardSendSo and festivalOrderSo. A change to what it reports therefore reaches offline
    // income, orders, guests and rewards alike.
    IncomeSo incomeSo{globalData, machineLevelUpSo, zoneWeedPickerTrainSo, zoneWeedPlanterTrainSo};
    OfflineSo offlineSo{globalData, clock, incomeSo, channels.balanceUpdatedSE};

    // Vehicles, orders and guests.
    VehicleSo vehicleSo{
        storage, config, sceneState, eventLog,
        channels.balanceUpdatedSE, channels.zoneVehicleUpdatedSE};
    ZoneTransportSo zoneTransportSo{storage};
    ZoneVehicleManagerSo zoneVehicleManagerSo{engine};
    // Has no OFFER line, because orderStateSo is its one user here. A scene that needs orders goes
    // through orderStateSo.
    OrderGenerator orderGenerator{storage, config, globalData, sceneState, incomeSo, random};
    // The inner braces gather the channels into one argument, matched by position. Swapping two
    // channels of the same type would still compile, so keep the order that the receiving struct
    // declares.
    OrderStateSo orderStateSo{
        storage, globalData, clock, orderGenerator, rewardSendSo, guideSo,
        {channels.normalOrderStateChangeSE, channels.bigOrderStateChangeSE, channels.orderRefuseSE,
         channels.taskIncrSE, channels.passTaskIncrSE, channels.balanceUpdatedSE}};
    // managerSo is declared under progression, further down, so this constructor may store the
    // reference but not ask it anything.
    NormalGuestSo normalGuestSo{
        storage, config, globalData, managerSo, incomeSo, random,
        channels.normalGuestStateChangeSE, channels.balanceUpdatedSE};
    ManagerFigures managerFigures{managerSo, channels.uiShowSE};

    // Interface.
    GameUIManagerSo gameUIManagerSo;

    // Commerce.
    IAPSo iapSo{scheduler, texts, channels.noticeSE, channels.buyProductSE, channels.restorePurchasesSE};
    InterstitialVideoManager interstitials{engine, storage, config, sceneState, remote, orvaneSystem};
    RewardVideoLogManager rewardVideoLog{storage, clock, eventLog};
    // managerSo and festivalSo come later in the book, while rewardSendSo just below takes this
    // entry. Box contents can therefore depend on managers and the festival only once the book is
    // complete.
    BoxRewardSo boxRewardSo{assets, globalData, incomeSo, managerSo, festivalSo, random, channels.balanceUpdatedSE};
    // rewardSendSo and pass refer to each other, so neither may call the other while it is being
    // constructed. Several progression entries also hold rewardSendSo, which makes it the common
    // route for giving rewards.
    RewardSendSo rewardSendSo{
        engine, globalData, config, incomeSo, boxRewardSo, pass,
        {channels.uiShowSE, channels.taskIncrSE, channels.balanceUpdatedSE, channels.buySmallTownPackageSE,
         channels.showCollectionEffectSE, channels.noticeSE}};
    ShopSo shopSo{
        engine, globalData, config, iapSo, rewardSendSo, managerSo, pass, eventLog, debugBuild,
        {channels.toastSE, channels.shopBuySuccessSE}};
    // Unlike the entries around it, this line calls a method while the book is being built, so
    // host and outside must be bound above it. The book keeps a reference and does not own the
    // store, which has to stay alive as long as the book is used.
    Store& store = host.OpenStore(outside.dataFolder);

    // Progression.
    GuideSo guideSo{storage, sceneState, channels.guideSE, channels.guideFinishSE, channels.menuUpdatedSE};
    // Entries declared earlier, such as normalGuestSo, managerFigures and shopSo, already hold
    // references to this one. Its address is fixed from the start, but its contents are valid only
    // after this line has run.
    ManagerSo managerSo{
        globalData, config, texts, eventLog,
        channels.taskIncrSE, channels.balanceUpdatedSE, channels.managerLevelUpSE, channels.zoneVehicleUpdatedSE};
    PassSystemManager pass{
        engine, storage, config, rewardSendSo, eventLog,
        channels.passTaskIncrSE, channels.intervalVoidSo};
    // The doubled braces make one bundle that becomes the single constructor argument. smallTownSo
    // and smallTownAdministratorSo inside it are declared later.
    SmallTownGuideSo smallTownGuideSo{{
        engine, globalData, guideSo, smallTownSo, smallTownAdministratorSo, shopSo, gameUIManagerSo,
        channels.uiShowSE, channels.cameraViewChangeSE}};
    GuideChainSo guideChainSo{{
        engine, globalData, guideSo, smallTownGuideSo, managerSo, machineLevelUpSo, vehicleSo, zoneVehicleManagerSo,
        gameUIManagerSo, eventLog,
        channels.uiShowSE, channels.cameraViewChangeSE, channels.vehicleWakeUpSE, channels.openSmallTownSE,
        channels.balanceUpdatedSE, channels.menuUpdatedSE, channels.createGuideSE}};
    MoneyUpSo moneyUpSo{storage, clock, debugBuild};
    // shopSo.productGranted reaches into a member of another entry, which needs that entry to be
    // constructed. shopSo must therefore stay above this line, although a plain reference to it
    // could point forward.
    OfferSo offerSo{scheduler, clock, globalData, rewardSendSo, shopSo.productGranted, channels.balanceUpdatedSE};
    RebuildFactorySo rebuildFactorySo{globalData, config, rewardSendSo, channels.taskIncrSE, channels.rebuildFactorySE};
    WeedResearchSo weedResearchSo{
        engine, globalData, config,
        channels.toastSE, channels.balanceUpdatedSE, channels.weedResearchUpdatedSE, channels.taskIncrSE};
    TaskSystemSo taskSystemSo{globalData, config, rewardSendSo, eventLog, channels.taskSystemUpdatedSE};
    // Takes taskIncrSE, the channel that many entries above also receive, together with
    // taskSystemSo. Progress reported there need not name the task system.
    TaskSystemGlobal taskSystemGlobal{scheduler, taskSystemSo, channels.taskIncrSE};

    // The festival and the small town.
    FestivalSo festivalSo{
        globalData, config, random, texts, eventLog,
        channels.festivalClipUpdateSE, channels.balanceUpdatedSE};
    // The scheduler is passed on its own, and the remaining collaborators travel in one bundle
    // whose order must match its declaration.
    FestivalOrderSo festivalOrderSo{scheduler, {
        globalData, config, festivalSo, managerSo, incomeSo, rewardSendSo, eventLog, clock, random,
        channels.taskIncrSE, channels.festivalOrderUpdatedSE, channels.balanceUpdatedSE}};
    FestivalStageSo festivalStageSo{{
        globalData, festivalOrderSo, orderStateSo, guideSo, pass, eventLog, clock,
        channels.taskIncrSE, channels.festivalStageUpdatedSE}};
    SmallTownAdministratorSo smallTownAdministratorSo{
        globalData, config, eventLog,
        channels.balanceUpdatedSE, channels.administratorLevelUpSE};
    SmallTownExperienceUpSo smallTownExperienceUpSo{storage, clock, debugBuild};
    ZoneSmallTownAreaSo zoneSmallTownAreaSo{assets};
    // Closes the cycle with globalData, which has held a reference to this entry since early in
    // the construction.
    SmallTownSo smallTownSo{
        globalData, config, smallTownAdministratorSo, festivalSo, clock, texts, eventLog,
        {channels.balanceUpdatedSE, channels.smallTownBuildLevelUpSE, channels.showSmallTownCollectEffectSE}};

    // Daru Direv.
    WestWorldStart westWorldStart;
    WestWorldCycle westWorldCycle{clock, westWorldStart, config};
    WestWorldMilestoneDataSo westWorldMilestoneSo{assets, config, storage};

    // Services.
    OrvaneApi orvaneApi{scheduler, http, preferences, clock, platform, orvaneSystem, settings.backend, debugBuild.isOn};
    // Declared last, so it is destroyed first, while orvaneApi, preferences and the other objects
    // it refers to still exist.
    UserManager userManager{scheduler, preferences, orvaneApi, app};

    // clang-format on
};

// make_shared builds the book in place, so its address never changes. That matters because entries
// refer to their siblings and two lambdas hold this: a copied book would still point into the
// original.
std::shared_ptr<RuleBook> MakeRuleBook(Engine& engine, Outside& outside, Channels& channels) {
    return std::make_shared<RuleBook>(engine, outside, channels);
}

// Declared without a general body, so a type that has no OFFER line finds no definition and the
// build fails instead of returning something at run time.
template <class T>
T& EntryOf(RuleBook& book);

// The body stands in this source file, so other files rely on the instantiations that OFFER adds.
// A type missing from the list shows up there as a link error.
template <class T>
T& Rules::Get() const {
    return EntryOf<T>(book);
}

/// Lets `rules.Get<T>()` answer the entry whose type is T.
#define OFFER(entry)                                                              \
    template <>                                                                   \
    std::remove_reference_t<decltype(RuleBook::entry)>& EntryOf(RuleBook& book) { \
        return book.entry;                                                        \
    }                                                                             \
    template std::remove_reference_t<decltype(RuleBook::entry)>& Rules::Get() const

// The engine and the outside.
OFFER(channels);
// Entries are found by type, so two entries of one type cannot both be offered: the second would
// define the same EntryOf specialization again and fail to compile.
OFFER(texts);
OFFER(random);
OFFER(clock);
OFFER(http);
OFFER(platform);
OFFER(host);
OFFER(settings);
// DebugBuild is a type of its own around a flag, which lets it be fetched by type. A bare bool
// would claim the key bool for itself.
OFFER(debugBuild);
OFFER(preferences);
OFFER(contentPacks);

// Infrastructure.
OFFER(sceneState);
OFFER(app);
OFFER(remote);
OFFER(orvaneSystem);
OFFER(eventLog);
OFFER(feishu);
OFFER(config);
OFFER(storage);
OFFER(globalData);
OFFER(sceneLoader);
OFFER(intervalManager);

// Fields, stores and machines.
OFFER(factoryPlan);
OFFER(zoneWeedPickerHireSo);
OFFER(zoneWeedPlanterHireSo);
OFFER(zoneWeedPickerToolSo);
OFFER(zoneWeedPickerTrainSo);
OFFER(zoneWeedPlanterTrainSo);
OFFER(zoneWeedPickerSo);
OFFER(zoneWeedPlanterSo);
OFFER(zoneWeedAreaManagerSo);
OFFER(zoneStoreManagerSo);
OFFER(machineLevelUpSo);
OFFER(machineSo);
OFFER(incomeSo);
OFFER(offlineSo);

// Vehicles, orders and guests.
OFFER(vehicleSo);
OFFER(zoneTransportSo);
OFFER(zoneVehicleManagerSo);
OFFER(orderStateSo);
OFFER(normalGuestSo);
OFFER(managerFigures);

// Interface.
OFFER(gameUIManagerSo);

// Commerce.
OFFER(iapSo);
OFFER(interstitials);
OFFER(rewardVideoLog);
OFFER(boxRewardSo);
OFFER(rewardSendSo);
OFFER(shopSo);
// store is a reference member, so its decltype is Store&. The macro strips the reference, and
// callers ask for Get<Store>() just as for an entry held by value.
OFFER(store);

// Progression.
OFFER(guideSo);
OFFER(guideChainSo);
OFFER(smallTownGuideSo);
OFFER(moneyUpSo);
OFFER(offerSo);
OFFER(managerSo);
OFFER(pass);
OFFER(rebuildFactorySo);
OFFER(weedResearchSo);
OFFER(taskSystemSo);
OFFER(taskSystemGlobal);

// The festival and the small town.
OFFER(festivalSo);
OFFER(festivalOrderSo);
OFFER(festivalStageSo);
OFFER(smallTownAdministratorSo);
OFFER(smallTownExperienceUpSo);
OFFER(zoneSmallTownAreaSo);
OFFER(smallTownSo);

// Daru Direv.
OFFER(westWorldStart);
OFFER(westWorldCycle);
OFFER(westWorldMilestoneSo);

// Services.
OFFER(orvaneApi);
OFFER(userManager);

}  // namespace merrodale
