/*
 * Runs the shop page: switches between the two shelves, keeps the town tab covered while it is
 * locked, and scrolls to a section on request. Each opening returns to the first tab, works out
 * again what is locked, and then scrolls to the section named by the dialog's sub-type. The single
 * tween in scrolling is shared by all glides and is killed when a new one starts or the page is
 * disabled.
 */
#include "commerce/shop/shop.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "infrastructure/global_data_manager.h"
#include "modes/festival/festival_data.h"
#include "progression/tutorial/guide_data.h"
#include "ui/pages/dialog_show.h"
#include "ui/widgets/color_shake.h"

namespace merrodale {

namespace {

// In scroll units a second. A way of 3000 takes 1.5 seconds; one of 600 would take 0.3 and is held
// to kShortestScroll.
constexpr float kScrollSpeed = 2000;
constexpr float kShortestScroll = 0.5f;
constexpr float kRoomAboveHeading = 20;

}  // namespace

void Shop::OnCreate() {
    smallTownToggle->AddListener([this](bool isOn) { OnsSmallTownToggleChange(isOn); });
    // Sets the first state of both shelves by hand, without waiting for the toggle to change.
    OnsSmallTownToggleChange(false);
    tabs->SetActive(!globalData.IsInWestWorld());
}

void Shop::OnEnable() {
    shopToggle->SetOn(true);
    smallTownBtn->SetActive(!CheckIsUnLockSmallTown().first);
    // Must come before OnScrollMove, which reads whether the box section is active.
    shopBox->SetActive(globalData.StorageDataSo.GuideData->CanGuideManager0);
    OnScrollMove(dialogShow->UISubType);
}

void Shop::OnsSmallTownToggleChange(bool isOn) const {
    shopScrollRect->SetActive(!isOn);
    smallTownScrollRect->SetActive(isOn);
}

// The festival stage is checked before the order count, so the player is told of the first step
// still to be done.
std::pair<bool, std::string> Shop::CheckIsUnLockSmallTown() const {
    const FestivalData& festival = *globalData.StorageDataSo.FestivalData;
    if (!festival.FestivalStageStateObject->IsStageDone()) return {false, Translate("guide_small_town_shop_1")};
    if (festival.FestivalOrderCompletedCount > 0) return {true, ""};
    return {false, Translate("guide_small_town_shop_2")};
}

// Checks again at the tap, so a cover left from before the tab was unlocked goes away without a
// tip.
void Shop::SmallTownShopTip() {
    const auto [isUnlocked, reason] = CheckIsUnLockSmallTown();
    smallTownBtn->SetActive(!isUnlocked);
    if (!isUnlocked) showTipsSe.Raise({*smallTownBtn, reason});
}

void Shop::OnScrollMove(UI_SUB_TYPE uiSubType) {
    // Stops an earlier glide first, or two tweens would set the offset in turn.
    scrolling.Kill();
    const auto section = CONTENT_MOVE_MAP.find(uiSubType);
    // The box heading stays in the map while its section is hidden, so that case is tested apart.
    if (section == CONTENT_MOVE_MAP.end() || (uiSubType == UI_SUB_TYPE::SHOP_BOX && !shopBox->IsActive())) {
        shopScrollRect->SetOffset(0);
        return;
    }
    ColorShake& heading = *section->second;
    // The shelves settle after the page is enabled (rows hide until the player has reached them), so the heading's
    // place is measured again at every step rather than once.
    const auto target = [this, &heading] {
        // Leaves a little room above the heading. A heading at 15 would give -5, which is held to
        // 0, the top.
        return std::max(shopScrollRect->OffsetOf(heading.GetNode()) - kRoomAboveHeading, 0.0f);
    };
    // Start and duration are fixed here; the end alone is measured again, so at t = 1 the scroll
    // lands on the heading's latest place.
    const float from = shopScrollRect->Offset();
    scrolling =
        Tween::Progress(*this, std::max(std::abs(target() - from) / kScrollSpeed, kShortestScroll),
                        [this, from, target](float t) { shopScrollRect->SetOffset(std::lerp(from, target(), t)); })
            .OnComplete([&heading] { heading.Shake(); });
}

}  // namespace merrodale
