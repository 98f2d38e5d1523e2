/*
 * Turns a product id into kit elements and sprite names for the shop. ProductPicture looks the id
 * up in a fixed table, while PackageContents and PackageCrew both read the product's rows in the
 * reward table through RowsOf. Contents draws one item for each row, and crew keeps just the rows
 * that name a manager.
 */
#include "commerce/shop/product_art.h"

#include <map>

#include "commerce/rewards/box_reward_so.h"
#include "commerce/rewards/reward_art.h"
#include "commerce/rewards/reward_data_so.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/rules.h"
#include "progression/managers/manager_art.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// The product id doubles as the id of its reward, so it is used as the key here. The result is a
// view of the table's rows, not a copy.
std::span<const RewardObject> RowsOf(Rules& rules, const std::string& productId) {
    return rules.Get<GlobalConfigDataManager>().GetRewardDataSo().GetRewardObjects(productId);
}

}  // namespace

std::string ProductPicture(const std::string& productId, bool isInWestWorld) {
    // Built once, on the first call, and keyed by the exact product id.
    static const std::map<std::string, std::string> kModels = {
        {"com.tarnwick.diamond.0", "diamonds?size=0"},
        {"com.tarnwick.diamond.0.99", "diamonds?size=1"},
        {"com.tarnwick.diamond.1.99", "diamonds?size=2"},
        {"com.tarnwick.diamond.2.99", "diamonds?size=3"},
        {"com.tarnwick.diamond.3.99", "diamonds?size=4"},
        {"com.tarnwick.diamond.4.99", "diamonds?size=5"},
        {"com.tarnwick.ad.ticket.2.99", "tickets?count=1"},
        {"com.tarnwick.ad.ticket.4.99", "tickets?count=3"},
        {"com.tarnwick.ad.ticket.9.99", "tickets?count=6"},
        {"com.tarnwick.hirecard.2.99", "cards?count=3"},
        {"com.tarnwick.hirecard.9.99", "cards?count=4&crated=1"},
        {"com.westworldhirecard.4.99", "cards?count=7&crated=1"},
        {"com.tarnwick.timecoin.20", "time?size=0"},
        {"com.tarnwick.timecoin.60", "time?size=1"},
        {"com.tarnwick.timecoin.100", "time?size=2"},
        {"com.smalltown.timesmalltown.experience.20", "town_time?size=0"},
        {"com.smalltown.timesmalltown.experience.60", "town_time?size=1"},
        {"com.smalltown.timesmalltown.experience.100", "town_time?size=2"},
        {"com.vip.19.99", "vip"},
        {"com.factorymanager.9.99", "night_shift"},
        {"com.marketexpert.4.99", "growth"},
        {"com.smalltown.package", "town_package"},
        {"com.westworldpackage.2.99", "frontier_package"},
    };
    // at() throws std::out_of_range for an id without an entry, so a product drawn through here
    // needs a line in the table above.
    const std::string& model = kModels.at(productId);
    // The suffix starts with "&", so an entry whose model starts with "cards" must already carry a
    // "?" part: "cards?count=3" becomes "model:treasure/cards?count=3&west=1". Other models ignore
    // the flag.
    return "model:treasure/" + model + (isInWestWorld && model.starts_with("cards") ? "&west=1" : "");
}

Element PackageContents(Rules& rules, const std::string& productId, float iconSize) {
    const auto rows = RowsOf(rules, productId);
    const bool isInWestWorld = rules.Get<GlobalDataManager>().IsInWestWorld();
    const Element items = Each(static_cast<int>(rows.size()), [&](int index) {
        const RewardObject& row = rows[index];
        // A row that grants a box is drawn by its box id; a row with an empty BoxId is drawn by
        // its reward type.
        const std::string sprite =
            RewardIcon(rules.Get<BoxRewardSo>().table, row.BoxId.empty() ? row.RewardType : row.BoxId, isInWestWorld);
        return Item(Icon(sprite, iconSize), Label().Literal("x" + ToShortString(row.RewardAmount)))
            .MinSize(0, 0)
            .Padding({8, 10})
            .Grow();
    });
    return Row(items).Gap(10);
}

Element PackageCrew(Rules& rules, const std::string& productId, float height) {
    // The negative gap makes neighbours overlap. At a height of 380 the rays get 608 and each gap
    // is about -144.
    Element crew = Row(Rays(height * 1.6f)).Gap(-height * 0.38f);
    for (const RewardObject& row : RowsOf(rules, productId)) {
        // Rows whose type is not a manager's name are skipped, so a package without managers shows
        // the rays alone. A row adds one figure whatever its amount.
        if (const auto manager = ParseEnum<MANAGER_TYPE>(row.RewardType))
            crew.Holding(Icon(ManagerFigureSprite(rules.Get<ManagerSo>(), *manager), height));
    }
    return crew;
}

}  // namespace merrodale
