/*
 * Declares the card of a festival order together with the bundle of services it works through. The
 * widget pointers are bound from outside, and Initialize must supply an order before the card is
 * refreshed or a button is used. After that the card can be given another order at any time by
 * calling Initialize again.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class ButtonAdTicket;
class ButtonDiamond;
class FestivalContentOrderItemButtonBuild;
class FestivalContentOrderItemProgress;
class FestivalOrderSo;
class GlobalConfigDataManager;
class Graphic;
class GuideSo;
class Image;
class RewardSendSo;
class Slider;
class Text;
struct FestivalContentOrderObject;

namespace kit {

class StarRating;
}  // namespace kit

/// The card of one festival order, from the offer through its build steps to the claim.
class FestivalContentOrderItem : public Component {
public:
    // Groups the references so that they can be copied as one value, which the after-close action
    // relies on. Copying does not extend the life of the services; they must outlive the card and
    // that action.
    struct Links {
        FestivalOrderSo& festivalOrderSo;
        const GlobalConfigDataManager& config;
        const RewardSendSo& rewardSendSo;
        const GuideSo& guideSo;
        UIShowSE& uiShowSE;
        ConfirmCancelOrderSE& confirmCancelOrderSE;
        Channel<>& festivalOrderCancelSE;
    };

    explicit FestivalContentOrderItem(Links links) : links(links) {}

    void Initialize(std::shared_ptr<FestivalContentOrderObject> shown);
    /// This is also where a step that has run out is closed.
    void OnRefresh();

    void OnAccept();
    void OnBuild();
    void OnSpeedUp();
    void OnDiamondSpeedUp();
    void OnSendReward();
    /// Asks first.
    Task<> OnCancelOrder();

    Graphic* imageBackground = nullptr;
    std::vector<Text*> textColors;  // those that change colour for a VIP
    Image* imagePersonIcon = nullptr;
    Image* imageBluePrintIcon = nullptr;
    kit::StarRating* starTrans = nullptr;
    Text* textTitle = nullptr;
    Text* textChat = nullptr;
    Text* textRequiredWeedProduct = nullptr;
    Text* textRequiredWeedCake = nullptr;
    Text* textRequiredWeedWine = nullptr;
    Text* textRequiredBuildTime = nullptr;
    Text* textRewardBuildCard = nullptr;
    Text* textRewardCoin = nullptr;
    Text* textRewardExperience = nullptr;
    Node* objFreeChest = nullptr;

    Node* objVip = nullptr;
    Node* objVipAnima = nullptr;
    // Seen only on a VIP offer that has not been accepted, where it shows the waiting time left.
    Text* textVipCountDown = nullptr;
    // States the build limit before acceptance and counts it down afterwards.
    Text* textVipBuildLimitCountDown = nullptr;
    Slider* imageVipBuildLimitProgress = nullptr;
    Node* objMain2 = nullptr;  // while a VIP's time runs
    Node* objMain3 = nullptr;  // once it has run out

    Node* objButtonAccept = nullptr;
    FestivalContentOrderItemProgress* itemProgress = nullptr;
    // Shown only while an accepted order waits for its next step to be started.
    FestivalContentOrderItemButtonBuild* itemButtonBuild = nullptr;
    // Needs the same waiting state as itemButtonBuild, and also some progress.
    Node* objButtonCancel = nullptr;
    // Holds the ways to shorten a step, so it is shown only while one is being built.
    Node* objSkips = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;
    ButtonDiamond* buttonDiamond = nullptr;
    Node* objButtonComplete = nullptr;

private:
    void ShowRewards();
    void OnRefreshBalances();
    void RefreshVip();
    void RefreshBuild();
    void OfferMaterialsAfterClose();

    Links links;
    // Null until Initialize. It is shared with whoever supplied it, so a change made to the order
    // elsewhere shows here at the next OnRefresh.
    std::shared_ptr<FestivalContentOrderObject> order;
};

}  // namespace merrodale
