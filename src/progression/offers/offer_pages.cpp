/*
 * Runs the pages of the special offer, the material offer and the special package. OnInterval
 * refills a page's texts from the reward amounts and the saved window, and for the paid offers
 * from the local price. There OnSendReward only starts a purchase, and OnBought plays the effects
 * and closes the page; the package does all of it in OnSendReward, with no shop between.
 */
#include "progression/offers/offer_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "commerce/purchases/iap_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/scene/engine.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/offers/offer_data.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

using namespace CommonType;

std::optional<std::string> StruckPrice(const std::string& price) {
    std::string digits = price;
    // Keeps only digits and points. A decimal comma is dropped, which the search below then
    // catches: "4,99" leaves "499", and the price does not contain that.
    std::erase_if(digits, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, value);
    const std::size_t place = price.find(digits);
    if (parsed.ec != std::errc() || parsed.ptr != end || place == std::string::npos) return std::nullopt;
    // The text around the digits stays as it was: "12.49 zł" becomes "124.9 zł".
    return std::string(price).replace(place, digits.size(), fmt::format("{}", std::nearbyint(value * 1000) / 100));
}

std::string OfferPage::TimeLeft(const ActivityWindow& window) const {
    const std::int64_t now = GetEngine().GetClock().Now();
    // Stays at 0 once the window has ended, however long ago that was.
    return Helper::CreateCountDownFormatText(std::max(window.ActivityEndTimestamp, now) - now);
}

std::string OfferPage::AmountIn(const char* rewardId, const char* rewardType) const {
    return ToShortString(links.rewardSendSo.GetRewardAmount(rewardId).At(rewardType));
}

void OfferPage::FlyFromButton(const char* rewardType, int count) const {
    links.rewardSendSo.OnShowRewardEffect(rewardType, Vec3(CanvasPositionOf(*transformButton), 0), count);
}

void OfferPage::Close() const {
    // The page's node must hold a DialogShow, since the result is followed without a test.
    GetNode().Get<DialogShow>()->OnClose();
}

void SpecialOffer::OnInterval() {
    const std::string price = links.iapSo.GetProductLocalPrice(PRODUCT_ID_SPECIAL_OFFER);
    const std::optional<std::string> struck = StruckPrice(price);
    textPrice->SetText(price);
    // A price that StruckPrice cannot read hides this text, and the page shows the real price
    // alone.
    textPriceNonDiscount->SetActive(struck.has_value());
    textPriceNonDiscount->SetText(struck.value_or(""));
    textCoins->SetText(AmountIn(PRODUCT_ID_SPECIAL_OFFER, REWARD_COIN));
    textDiamonds->SetText(AmountIn(PRODUCT_ID_SPECIAL_OFFER, REWARD_DIAMOND));

    // A purchase is told by NoAdCountDown, not by the window; while it is above 0 the tip stands
    // in for the button.
    const bool isBought = links.storage.GameData->NoAdCountDown > 0;
    transformButton->SetActive(!isBought);
    textTip->SetActive(isBought);
    textCountDownTitle->SetText(Translate(isBought ? "menu_tip_17" : "menu_tip_11"));
    textCountDown->SetText(TimeLeft(*links.storage.SpecialOfferData));
}

void SpecialOffer::OnSendReward() {
    links.shopSo.OnBuyProduct(PRODUCT_ID_SPECIAL_OFFER);
}

void SpecialOffer::OnBought() {
    FlyFromButton(REWARD_COIN, RewardSendSo::kUsualEffectCount);
    FlyFromButton(REWARD_DIAMOND, RewardSendSo::kUsualEffectCount);
    Close();
}

void MaterialOffer::OnInterval() {
    textPrice->SetText(links.iapSo.GetProductLocalPrice(PRODUCT_ID_MATERIAL_OFFER));
    textDiamonds->SetText(AmountIn(PRODUCT_ID_MATERIAL_OFFER, REWARD_DIAMOND));
    textCountDown->SetText(Translate("menu_tip_15", TimeLeft(*links.storage.MaterialOfferData)));
}

void MaterialOffer::OnSendReward() {
    links.shopSo.OnBuyProduct(PRODUCT_ID_MATERIAL_OFFER);
}

void MaterialOffer::OnBought() {
    FlyFromButton(REWARD_DIAMOND, RewardSendSo::kUsualEffectCount);
    Close();
}

void SpecialPackage::OnInterval() {
    textReward->SetText(Format("<sprite={0}> {1} <sprite=3> {2}", coinIcon,
                               AmountIn(REWARD_ID_SPECIAL_PACKAGE, REWARD_COIN),
                               AmountIn(REWARD_ID_SPECIAL_PACKAGE, REWARD_DIAMOND)));
    textCountDown->SetText(Translate("menu_tip_4", TimeLeft(*links.storage.SpecialPackageData)));
}

void SpecialPackage::OnSendReward() {
    // Ends the window before the reward goes out. The end is itself outside the window, so
    // IsOpenAt is false from this second on.
    links.storage.SpecialPackageData->SetAsEnd(GetEngine().GetClock().Now());
    links.rewardSendSo.OnSendReward(REWARD_ID_SPECIAL_PACKAGE);
    FlyFromButton(REWARD_COIN, RewardSendSo::kUsualEffectCount);
    // The effect's count is the reward's own amount here, not the usual count, and SaturatingCast
    // limits it to what the parameter can hold.
    FlyFromButton(REWARD_DIAMOND,
                  SaturatingCast(links.rewardSendSo.GetRewardAmount(REWARD_ID_SPECIAL_PACKAGE).At(REWARD_DIAMOND)));
    Close();
}

}  // namespace merrodale
