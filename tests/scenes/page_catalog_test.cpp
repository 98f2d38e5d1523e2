#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/build_info.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/inspection.h"
#include "playtest/driver.h"
#include "playtest/page_tour.h"
#include "scenes/game.h"
#include "ui/pages/page_stack.h"

namespace merrodale {
namespace {

/// Opens every registered page of one place on a screen of one size. The driver fails on any logged error, which a
/// missing text, sprite, model or clip is.
class EveryPageTest : public testing::TestWithParam<std::tuple<UI_TYPE, std::pair<int, int>>> {
protected:
    void Check(UI_TYPE page) {
        playtest::CloseAllPages(driver.session);
        playtest::RequestPage(game, page);
        driver.Run("wait 1.5");
        EXPECT_EQ(EnumName(playtest::ShownStack(game).CurrentShowUIType), EnumName(page));
        const ScreenReport screen = InspectScreen(game.GetEngine());
        EXPECT_EQ(screen.problems, std::vector<std::string>());

        // There is a way out, which the currency bar does not cover.
        const Node& root = *playtest::ShownStack(game).GetUiObjectByType(page).Obj;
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
};

TEST_P(EveryPageTest, OpensWithAllItsTextsInPlace) {
    driver.Run("until started");
    playtest::SetOutFor(game, menu);
    driver.Run("wait 3");
    for (const UI_TYPE page : playtest::PagesOf(game, menu)) {
        SCOPED_TRACE(EnumName(page));
        EXPECT_NO_THROW(Check(page));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, EveryPageTest,
    testing::Combine(testing::ValuesIn(playtest::kPlaces),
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
