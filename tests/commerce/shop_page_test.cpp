#include "support/game_fixture.h"

namespace merrodale {
namespace {

using ShopPageTest = GameFixture;

// A page that sends the player to the shop for diamonds, hire cards, coins or boxes opens it at that section, the
// first time as well: the shelves settle only after the page has been enabled.
TEST_F(ShopPageTest, OpensAtTheSectionThatThePlayerWasSentForAtAnyWindowShape) {
    const std::pair<UI_SUB_TYPE, const char*> sections[] = {
        {UI_SUB_TYPE::SHOP_DIAMOND, "Diamonds"},
        {UI_SUB_TYPE::SHOP_HIRE_CARD, "Hire Cards"},
        {UI_SUB_TYPE::SHOP_MONEY, "Time Travel"},
        {UI_SUB_TYPE::SHOP_BOX, "Boxes"},
    };
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(432, 1040), glm::ivec2(1280, 720)}) {
        for (const auto& [subType, heading] : sections) {
            SCOPED_TRACE(Format("{0}x{1} {2}", size.x, size.y, heading));
            Launch({.save = TestSave("shopper"), .size = size});
            Run("until page Menu");
            GetChannels().uiShowSE.Raise({UI_TYPE::Shop, UI_SHOW_TYPE::ADD_SHOW, false, subType});
            Run(Format("until page Shop \n wait 1.5 \n expect text \"{0}\"", heading));
        }
    }
}

}  // namespace
}  // namespace merrodale
