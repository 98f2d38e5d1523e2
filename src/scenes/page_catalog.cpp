/*
 * Registers a builder for each page in the table under the name of its `UI_TYPE`, so that the
 * scene manager can build a page once it is asked for by that name. Nothing is built here: an
 * entry keeps a function pointer together with references to the rules and channels. When the
 * scene is built, the stored call passes these on with the new root node.
 */
#include "scenes/page_catalog.h"

#include "commerce/commerce_pages.h"
#include "engine/scene/scene_manager.h"
#include "infrastructure/enums/ui_types.h"
#include "modes/festival/pages/festival_pages.h"
#include "modes/small_town/pages/small_town_pages.h"
#include "modes/west_world/pages/west_world_pages.h"
#include "progression/boosts/boosts_layout.h"
#include "progression/missions/missions_layout.h"
#include "progression/offers/offers_layout.h"
#include "progression/pass/pass_layout.h"
#include "progression/progression_pages.h"
#include "ui/settings/setting_layout.h"

namespace merrodale {
namespace {

// Holds what the entries have in common, so that a line in the table needs just a type and a
// builder.
struct Catalog {
    // The builder's signature picks the overload, so the table reads the same for both kinds. A
    // builder name that is itself overloaded with both signatures would be ambiguous here.
    void Add(UI_TYPE type, void (*build)(Node&, Rules&, Channels&)) const {
        // Captures a copy of the catalog, since the original is a local of `RegisterPages` and is
        // gone by the time a page is built. The copy still holds references, so the rules and
        // channels must outlive the registration.
        scenes.Register(EnumName(type), [build, *this](Node& root) { build(root, rules, channels); });
    }
    // For pages that need no channels; the lifetime rule for the rules is the same.
    void Add(UI_TYPE type, void (*build)(Node&, Rules&)) const {
        scenes.Register(EnumName(type), [build, *this](Node& root) { build(root, rules); });
    }

    // A const catalog still gives non-const access through its reference members, which is why
    // `Add` can be const and yet register scenes.
    SceneManager& scenes;
    Rules& rules;
    Channels& channels;
};

}  // namespace

void RegisterPages(SceneManager& scenes, Rules& rules, Channels& channels) {
    // Filled by position, so the order must match that of the members.
    const Catalog pages{scenes, rules, channels};

    // Settings.
    pages.Add(UI_TYPE::Setting, BuildSetting);
    // The key is derived from the enum, so renaming a type renames its scene too. The order of the
    // lines has no effect, as each type appears once.
    pages.Add(UI_TYPE::GameDoc, BuildGameDoc);

    // Menus.
    pages.Add(UI_TYPE::Menu, BuildMenu);
    pages.Add(UI_TYPE::Offline, BuildOffline);
    pages.Add(UI_TYPE::DataCenter, BuildDataCenter);

    // Upgrades, managers, research and the rebuild.
    pages.Add(UI_TYPE::Plantation, BuildPlantation);
    pages.Add(UI_TYPE::Machine, BuildMachine);
    pages.Add(UI_TYPE::MachineLevelUp, BuildMachineLevelUp);
    pages.Add(UI_TYPE::Manager, BuildManager);
    pages.Add(UI_TYPE::ManagerLevelUp, BuildManagerLevelUp);
    pages.Add(UI_TYPE::ManagerInfoInShop, BuildManagerInfoInShop);
    pages.Add(UI_TYPE::SuperManagerLevelUp, BuildSuperManagerLevelUp);
    pages.Add(UI_TYPE::ManagerLevelUpExchange, BuildManagerLevelUpExchange);
    pages.Add(UI_TYPE::WeedResearch, BuildWeedResearch);
    pages.Add(UI_TYPE::RebuildFactory, BuildRebuildFactory);

    // Orders, boosts and offers.
    pages.Add(UI_TYPE::SpeedUp, BuildSpeedUp);
    pages.Add(UI_TYPE::NoSleep, BuildNoSleep);
    pages.Add(UI_TYPE::MoneyUp, BuildMoneyUp);
    // The type that a tap on the investor in the factory raises on `uiShowSE`.
    pages.Add(UI_TYPE::VipInvestor, BuildVipInvestor);
    pages.Add(UI_TYPE::ShoppingBus, BuildShoppingBus);
    pages.Add(UI_TYPE::SpecialOffer, BuildSpecialOffer);
    pages.Add(UI_TYPE::MaterialOffer, BuildMaterialOffer);
    pages.Add(UI_TYPE::SpecialPackage, BuildSpecialPackage);
    pages.Add(UI_TYPE::Order, BuildOrder);

    // Missions and the pass.
    pages.Add(UI_TYPE::TaskSystem, BuildTaskSystem);
    pages.Add(UI_TYPE::PassSystem, BuildPassSystem);
    pages.Add(UI_TYPE::DiamondBuyWeedSeed, BuildDiamondBuyWeedSeed);
    pages.Add(UI_TYPE::VavavoDodeInfo, BuildVavavoDodeInfo);

    // Shop and rewards.
    pages.Add(UI_TYPE::Shop, BuildShop);
    pages.Add(UI_TYPE::SmallTownShop, BuildSmallTownShop);
    pages.Add(UI_TYPE::ShopManagerCardRefresh, BuildShopManagerCardRefresh);
    pages.Add(UI_TYPE::VipInfo, BuildVipInfo);
    pages.Add(UI_TYPE::FactoryManagerInfo, BuildFactoryManagerInfo);
    pages.Add(UI_TYPE::MarketExpertInfo, BuildMarketExpertInfo);
    pages.Add(UI_TYPE::SmallTownPackage, BuildSmallTownPackage);
    pages.Add(UI_TYPE::WestWorldPackage, BuildWestWorldPackage);
    pages.Add(UI_TYPE::WestWorldPackageCommon, BuildWestWorldPackageCommon);
    pages.Add(UI_TYPE::BoxReward, BuildBoxReward);
    // Shares its builder with `BoxReward`. The builder is not told which type it was registered
    // under, so any difference between the two pages has to come from the state it reads.
    pages.Add(UI_TYPE::WestWorldBoxReward, BuildBoxReward);
    pages.Add(UI_TYPE::PackageBoxReward, BuildPackageBoxReward);

    // The festival.
    pages.Add(UI_TYPE::FestivalStage, BuildFestivalStage);
    pages.Add(UI_TYPE::Festival, BuildFestival);
    pages.Add(UI_TYPE::FestivalClips, BuildFestivalClips);

    // The small town.
    pages.Add(UI_TYPE::SmallTownMenu, BuildSmallTownMenu);
    // The town's pages have builders of their own, so a change to `BuildOffline` or `BuildMoneyUp`
    // is not picked up by the town's entries.
    pages.Add(UI_TYPE::SmallTownOffline, BuildSmallTownOffline);
    pages.Add(UI_TYPE::SmallTownMoneyUp, BuildSmallTownMoneyUp);
    pages.Add(UI_TYPE::SmallTownArchitecture, BuildSmallTownArchitecture);
    pages.Add(UI_TYPE::SmallTownLevelUp, BuildSmallTownLevelUp);
    pages.Add(UI_TYPE::SmallTownAdministrator, BuildSmallTownAdministrator);
    pages.Add(UI_TYPE::SmallTownAdministratorLevelUp, BuildSmallTownAdministratorLevelUp);
    pages.Add(UI_TYPE::SmallTownAdministratorLevelUpExchange, BuildSmallTownAdministratorLevelUpExchange);

    // Daru Direv.
    pages.Add(UI_TYPE::WestWorldMenu, BuildWestWorldMenu);
    pages.Add(UI_TYPE::WestWorldMilestoneIntro, BuildWestWorldMilestoneIntro);
    // The builder's name does not repeat the type's name here, unlike in the neighbouring lines,
    // so a search for the type name alone will miss it.
    pages.Add(UI_TYPE::WestWorldMilestoneReward, BuildWestWorldMilestonePage);
    pages.Add(UI_TYPE::PackageRewardGet, BuildPackageRewardGet);
}

}  // namespace merrodale
