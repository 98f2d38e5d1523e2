#include <gtest/gtest.h>

#include <algorithm>

#include "commerce/rewards/box_reward_so.h"
#include "engine/core/build_info.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/inspection.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "playtest/driver.h"
#include "progression/managers/manager_so.h"
#include "scenes/game.h"
#include "ui/pages/dialog_show.h"
#include "ui/pages/game_ui_manager_so.h"

namespace merrodale {
namespace {

/// The menu of the place where a page is met.
UI_TYPE MenuOf(UI_TYPE page) {
    if (EnumName(page).starts_with("SmallTown")) return UI_TYPE::SmallTownMenu;
    if (EnumName(page).starts_with("WestWorld")) return UI_TYPE::WestWorldMenu;
    return UI_TYPE::Menu;
}

/// Daru Direv also shows the factory's own pages, in its skin.
bool IsMetUnder(UI_TYPE menu, UI_TYPE page) {
    using enum UI_TYPE;
    constexpr std::array kShared{Plantation, Machine,     MachineLevelUp, Manager, ManagerLevelUp,
                                 Order,      Shop,        TaskSystem,     MoneyUp, SpeedUp,
                                 NoSleep,    VipInvestor, ShoppingBus,    Offline, GameDoc};
    return MenuOf(page) == menu || (menu == WestWorldMenu && std::ranges::count(kShared, page) > 0);
}

/// Opens every registered page of one place on a screen of one size. The driver fails on any logged error, which a
/// missing text, sprite, model or clip is.
class EveryPageTest : public testing::TestWithParam<std::tuple<UI_TYPE, std::pair<int, int>>> {
protected:
    bool IsRegistered(UI_TYPE page) const { return engine.Scenes().IsRegistered(EnumName(page)); }
    PageStack& Stack() const { return *game.GetRules().Get<GameUIManagerSo>().Shown(); }

    void GoToPlace() {
        driver.Run("until started");
        if (menu == UI_TYPE::SmallTownMenu) ScenePersistence::Instance(engine)->LoadToSmallTown();
        if (menu == UI_TYPE::WestWorldMenu) ScenePersistence::Instance(engine)->LoadToWestWorld();
        driver.Run("wait 3");
    }

    void CloseAllPages() {
        for (int closes = 0; closes < 10 && Stack().CurrentShowUIType != menu; ++closes) {
            Stack().GetUiObjectByType(Stack().CurrentShowUIType).Dialog().OnClose();
            driver.Run("wait 0.4");
        }
    }

    /// What a page expects its opener to have chosen.
    void Prepare(UI_TYPE page) {
        Rules& rules = game.GetRules();
        rules.Get<ManagerSo>().CurrentActiveManagerType =
            page == UI_TYPE::SuperManagerLevelUp ? MANAGER_TYPE::MANAGER_SUPER_1 : MANAGER_TYPE::MANAGER_CLIP_1;
        rules.Get<GlobalDataManager>().currentWestWorldPackageId = CommonType::WestWorldPackageIDPairs.back();
        rules.Get<BoxRewardSo>().WaitingBoxes() = {{CommonType::REWARD_BOX_ID_PREMIUM}};
        rules.Get<GlobalDataManager>().PackageBoxIds() = {{CommonType::REWARD_BOX_ID_PREMIUM, 1}};
    }

    void Check(UI_TYPE page) {
        Prepare(page);
        Stack().OnUIShow({page, UI_SHOW_TYPE::HIDE_SHOW, true});
        driver.Run("wait 1.5");
        EXPECT_EQ(EnumName(Stack().CurrentShowUIType), EnumName(page));
        const ScreenReport screen = InspectScreen(engine);
        EXPECT_EQ(screen.problems, std::vector<std::string>());

        // There is a way out, which the currency bar does not cover.
        const Node& root = *Stack().GetUiObjectByType(page).Obj;
        const Node* close = root.Find("Close");
        const Node& exit = close != nullptr && close->IsActiveInHierarchy() ? *close : root;
        EXPECT_TRUE(
            std::ranges::any_of(screen.tappable, [&](const auto& target) { return target.node->IsWithin(exit); }));
    }

    const UI_TYPE menu = std::get<0>(GetParam());
    const std::pair<int, int> size = std::get<1>(GetParam());
    playtest::Driver driver{
        {.save = build_info::ProjectRoot() / "tests/saves/full-factory.json", .size = {size.first, size.second}}};
    Game& game = driver.session.GetGame();
    Engine& engine = game.GetEngine();
};

TEST_P(EveryPageTest, OpensWithAllItsTextsInPlace) {
    if (!IsRegistered(menu)) GTEST_SKIP() << "the place has no menu";
    GoToPlace();
    for (const UI_TYPE page : EnumValues<UI_TYPE>()) {
        if (!IsMetUnder(menu, page) || !IsRegistered(page)) continue;
        SCOPED_TRACE(EnumName(page));
        CloseAllPages();
        EXPECT_NO_THROW(Check(page));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, EveryPageTest,
    testing::Combine(testing::Values(UI_TYPE::Menu, UI_TYPE::SmallTownMenu, UI_TYPE::WestWorldMenu),
                     testing::Values(std::pair(540, 960), std::pair(480, 1040), std::pair(768, 1024))),
    [](const auto& info) { return EnumName(std::get<0>(info.param)) + std::to_string(std::get<1>(info.param).first); });

TEST(PageCatalog, HasALayoutForEveryPage) {
    using enum UI_TYPE;
    // The notice is a layer of the canvas, and nothing opens the other three.
    constexpr std::array kNotPages{Notice, ShopVip, ShopManager, ShopMarketingSpecialist};
    playtest::Driver driver;
    for (const UI_TYPE page : EnumValues<UI_TYPE>()) {
        const bool isPage = std::ranges::count(kNotPages, page) == 0;
        EXPECT_EQ(driver.session.GetEngine().Scenes().IsRegistered(EnumName(page)), isPage) << EnumName(page);
    }
}

}  // namespace
}  // namespace merrodale
