/*
 * Draws one festival order from offer to claim and forwards its buttons to the order rules.
 * Initialize stores the shared order, writes what stays fixed for it and ends in OnRefresh, which
 * redraws what changes with time and stock. It has to run before any other method, as they use the
 * order without a null check. For an accepted order that is neither building nor completed,
 * RefreshBuild finds the next stage and its price. The button handlers do not redraw the card
 * themselves.
 */
#include "modes/festival/pages/festival_content_order_item.h"

#include <algorithm>

#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/button_diamond.h"
#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/festival/festival_art.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/pages/festival_content_order_item_button_build.h"
#include "modes/festival/pages/festival_content_order_item_progress.h"
#include "progression/tutorial/guide_so.h"
#include "ui/kit/pictures.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

namespace {

constexpr Color kVipBackground = Color::Hex(0xFFCC30);
constexpr Color kVipText = Color::Hex(0x674E01);
constexpr Color kPlainText = Color::Hex(0x407863);
// Takes the place of the tick, so that lines with and without one stay roughly aligned.
constexpr const char* kRoomForIcon = "      ";

// Having exactly enough earns the tick: stock 50 against a need of 50 is ticked, while 49 gets the
// blank instead. The text always shows stock first, then need.
std::string NeedLine(int icon, double stock, double need, const char* gap = " ") {
    return Format("{0}<size=50><sprite={1}></size>{2}{3}/{4}", stock >= need ? SpriteTag(kTickIcon) : kRoomForIcon,
                  icon, gap, ToShortString(stock), ToShortString(need));
}

}  // namespace

void FestivalContentOrderItem::Initialize(std::shared_ptr<FestivalContentOrderObject> shown) {
    // The card shares ownership, so the order stays alive while it is shown. Everything below
    // reads the new order, so this must come first.
    order = std::move(shown);
    const FestivalOrderObject& terms = order->FestivalOrderObject;
    // Plain orders set their colours too, because the same card is reused and may have shown a VIP
    // before.
    imageBackground->color = order->IsVip ? kVipBackground : Color();
    for (Text* text : textColors)
        text->color = order->IsVip ? kVipText : kPlainText;
    imageBluePrintIcon->SetSprite(FestivalPicture(terms.Type));
    imagePersonIcon->SetSprite(FestivalClientPortrait(order->GetPersonId()));
    starTrans->SetLit(terms.Star);
    textTitle->SetText(Translate(Format("festival_title_{0}", terms.Type)));
    textChat->SetText(Translate(Format("festival_order_chat_{0}", order->GetChatId())));
    textRequiredBuildTime->SetText(kRoomForIcon +
                                   Translate("festival_tip_8", Helper::CreateCountDownFormatText(terms.BuildTime)));
    objVip->SetActive(order->IsVip);
    objVipAnima->SetActive(order->IsVip);
    // The progress part needs the order before OnRefresh, which asks it whether anything is in
    // progress.
    itemProgress->Initialize(order);
    ShowRewards();
    OnRefresh();
}

void FestivalContentOrderItem::ShowRewards() {
    const std::string mark = order->IsVip ? " <size=24><sprite=21><color=#EA0048>x2</color>" : "";
    // The stored coin amount is without the VIP doubling, so it is applied here: 500 is shown as
    // 1000 beside the x2 mark. Build cards are shown just as their getter returns them.
    const double coins = order->RewardCoinAmount * (order->IsVip ? 2 : 1);
    textRewardBuildCard->SetText("<size=45><sprite=1></size> " + ToShortString(order->GetRewardBuildCard()) + mark);
    textRewardCoin->SetText(SpriteTag(links.config.GetCoinIcon()) + " " + ToShortString(coins) + mark);
    textRewardExperience->SetText(Format("<size=41>{0}</size> <color=#04E814>{1}</color>",
                                         Translate("small_town_empirical"), order->GetRewardEmpirical()));
    objFreeChest->SetActive(order->FestivalOrderObject.SendFreeChest);
}

void FestivalContentOrderItem::OnRefresh() {
    OnRefreshBalances();
    // A step that has run out is closed before any flag is read, so the buttons and progress below
    // already show the state after it.
    if (order->CanBuiltEnd()) order->SetAsBuildEnd();

    // An accepted order waiting for the player to start a step. The build button appears only in
    // this state, and the cancel button also needs some progress.
    const bool isIdle = order->IsAccepted && !order->IsBuilt && !order->IsCompleted;
    objButtonAccept->SetActive(!order->IsAccepted);
    itemProgress->SetActive(order->IsAccepted);
    itemButtonBuild->SetActive(isIdle);
    objButtonCancel->SetActive(isIdle && itemProgress->InProgress());
    objSkips->SetActive(order->IsBuilding());
    objButtonComplete->SetActive(order->IsCompleted);
    // Stands before the early return because a VIP offer has a waiting countdown even while it is
    // not accepted.
    if (order->IsVip) RefreshVip();
    if (!order->IsAccepted) return;

    buttonAdTicket->OnRefresh("carnival_order", Translate("festival_tip_11"), links.festivalOrderSo.NextSkipTime());
    buttonDiamond->OnRefresh(FestivalOrderSo::GetSkipPrice(*order), Translate("festival_tip_2"));
    // Completion is tested first, then waiting for a build; what remains is a running step, drawn
    // with the order's own TargetStage.
    if (order->IsCompleted) {
        itemProgress->SetAsCompleted();
    } else if (isIdle) {
        RefreshBuild();
    } else {
        itemProgress->OnRefresh(order->TargetStage);
    }
}

void FestivalContentOrderItem::OnRefreshBalances() {
    const FestivalMaterials stock = links.festivalOrderSo.GetStock();
    const FestivalOrderObject& terms = order->FestivalOrderObject;
    textRequiredWeedProduct->SetText(
        NeedLine(links.festivalOrderSo.GetWeedProductIconId(), stock.WeedProduct, terms.WeedProduct));
    textRequiredWeedCake->SetText(NeedLine(kWeedCakeIcon, stock.WeedCake, terms.WeedCake));
    textRequiredWeedWine->SetText(NeedLine(kWeedWineIcon, stock.WeedWine, terms.WeedWine, "  "));
}

void FestivalContentOrderItem::RefreshVip() {
    const int limit = order->FestivalOrderObject.VipLimit;
    objMain3->SetActive(order->IsVipLimitEnd);
    objMain2->SetActive(!order->IsVipLimitEnd);
    textVipCountDown->SetActive(!order->IsAccepted);
    if (order->IsAccepted) {
        textVipBuildLimitCountDown->SetText(Helper::CreateCountDownFormat(order->VipBuildLimitCountDown));
        // Shows the share of time left: 900 remaining of a limit of 3600 gives 0.25. Before
        // acceptance the bar is simply full.
        imageVipBuildLimitProgress->value = Fraction(static_cast<double>(order->VipBuildLimitCountDown), limit);
    } else {
        textVipCountDown->SetText(
            Translate("festival_tip_34", Helper::CreateCountDownFormatText(order->VipWaitCountDown)));
        // Integer division drops the remainder, so a limit of 5400 reads 90 and one of 100 reads
        // 1.
        textVipBuildLimitCountDown->SetText(Translate("festival_tip_35", limit / 60));
        imageVipBuildLimitProgress->value = 1;
    }
}

void FestivalContentOrderItem::RefreshBuild() {
    FestivalOrderSo& rules = links.festivalOrderSo;
    const FestivalMaterials stock = rules.GetStock();
    // The same stock reading decides the stage and price and is then handed to the button, so both
    // work from equal numbers.
    const auto [stage, price] = order->GetRequired(stock);
    itemButtonBuild->Initialize(price, stock, rules.GetWeedProductIconId());
    itemProgress->OnRefresh(stage);
    // The button must be initialized before it is asked. The inactive look is set after the stage
    // has been drawn, so that it is applied on top of it.
    if (!itemButtonBuild->IsInactive()) return;
    itemProgress->SetAsInactive();
    // Tried only while the build button is inactive; the offer itself waits until the dialog has
    // closed.
    if (rules.TryOpenMaterialOffer()) OfferMaterialsAfterClose();
}

void FestivalContentOrderItem::OfferMaterialsAfterClose() {
    // Captures a copy of links instead of the card, so the action does not depend on the card
    // still existing when it runs. The services behind the references must still be there. Being
    // an assignment, a repeated refresh replaces the action instead of adding a second one.
    GetNode().GetInParents<DialogShow>()->AfterCloseAction = [links = links] {
        // Checked when the dialog closes, as the guide or the package conditions may have changed
        // since the action was set.
        if (links.guideSo.IsLocked || !links.festivalOrderSo.CheckCouldShowPackage()) return;
        links.uiShowSE.Raise({UI_TYPE::MaterialOffer, UI_SHOW_TYPE::HIDE_SHOW, true});
    };
}

void FestivalContentOrderItem::OnAccept() {
    links.festivalOrderSo.AcceptOrder(order);
}

void FestivalContentOrderItem::OnBuild() {
    links.festivalOrderSo.BuildOrder(*order);
}

void FestivalContentOrderItem::OnSpeedUp() {
    links.festivalOrderSo.SpeedUpByAdvert(*order);
}

void FestivalContentOrderItem::OnDiamondSpeedUp() {
    links.festivalOrderSo.SpeedUpByDiamonds(*order);
}

void FestivalContentOrderItem::OnSendReward() {
    // The claim refills this card with a new offer.
    const Vec3 position(CanvasPositionOf(*objButtonComplete), 0);
    // One effect per build card, up to kUsualEffectCount. The saturating cast comes before the
    // comparison so that a very large reward cannot overflow int.
    const int cards = std::min(SaturatingCast(order->GetRewardBuildCard()), RewardSendSo::kUsualEffectCount);
    // From here on the order member may be a different offer, which is why the position and the
    // card count were taken beforehand.
    links.festivalOrderSo.SendRewardOrder(order);
    links.rewardSendSo.OnShowRewardEffect(CommonType::REWARD_BUILD_CARD, position, cards);
    links.rewardSendSo.OnShowRewardEffect(CommonType::REWARD_COIN, position);
}

Task<> FestivalContentOrderItem::OnCancelOrder() {
    // The question lives in the coroutine frame and so lasts through the wait. Whoever receives it
    // answers through its Tsc; until then this stays suspended and nothing is cancelled.
    const ConfirmCancelOrderSEArg question;
    links.confirmCancelOrderSE.Raise(question);
    const auto answer = question.Tsc.AsTask();
    const bool isConfirmed = co_await answer;
    // Uses the channel after the wait, so the card must still exist when the answer arrives. A
    // refusal simply ends the task and leaves the order as it was.
    if (isConfirmed) links.festivalOrderCancelSE.Raise();
}

}  // namespace merrodale
