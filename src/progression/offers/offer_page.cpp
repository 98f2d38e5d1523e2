/*
 * Gives the offer pages their shared parts: the tenfold price, the time left, a reward's amount,
 * the effect that starts at the button, and closing.
 */
#include "progression/offers/offer_page.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include "engine/core/clock.h"
#include "engine/scene/engine.h"
#include "progression/offers/activity_window.h"

#include "commerce/purchases/iap_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/storage_data_so.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

std::optional<std::string> StruckPrice(const std::string& price) {
    std::string digits = price;
    std::erase_if(digits, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, value);
    const std::size_t place = price.find(digits);
    // Refuses a price without digits, one that does not parse to its end, such as "1.299.00", and
    // one whose digits are split: "$1,299.00" leaves "1299.00", which the price does not contain.
    if (parsed.ec != std::errc() || parsed.ptr != end || place == std::string::npos) return std::nullopt;
    // For "$0.99" this divides 990 by 100 and gives "$9.9"; rounding first drops the error of the
    // multiplication.
    return std::string(price).replace(place, digits.size(), fmt::format("{}", std::nearbyint(value * 1000) / 100));
}

std::string OfferPage::TimeLeft(const ActivityWindow& window) const {
    const std::int64_t now = GetEngine().GetClock().Now();
    // An end of 900 at a clock of 1000 gives 0, not -100.
    return Helper::CreateCountDownFormatText(std::max(window.ActivityEndTimestamp, now) - now);
}

std::string OfferPage::AmountIn(const char* rewardId, const char* rewardType) const {
    return ToShortString(links.rewardSendSo.GetRewardAmount(rewardId).At(rewardType));
}

void OfferPage::FlyFromButton(const char* rewardType, int count) const {
    links.rewardSendSo.OnShowRewardEffect(rewardType, Vec3(CanvasPositionOf(*transformButton), 0), count);
}

void OfferPage::Close() const {
    GetNode().Get<DialogShow>()->OnClose();
}

}  // namespace merrodale
