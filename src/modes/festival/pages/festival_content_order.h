#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class Button;
class ButtonAdTicket;
class FestivalContentOrderItem;
class FestivalOrderSo;
class Image;
class ManagerSo;
class Text;
class Toggle;

/// The order tab: the workshop's stock over the three offers, one at a time, or over the accepted order alone.
class FestivalContentOrder : public Component {
public:
    FestivalContentOrder(FestivalOrderSo& festivalOrderSo, ManagerSo& managerSo, UIShowSE& uiShowSE,
                         ShowTipsSE& showTipsSE)
        : festivalOrderSo(festivalOrderSo), managerSo(managerSo), uiShowSE(uiShowSE), showTipsSE(showTipsSE) {}

    void OnCreate() override;
    void OnEnable() override { OnOrderUpdated(); }
    /// Fills the cards from the offers, which are drawn if there are none.
    void OnOrderUpdated();
    /// Brings the stock and the countdowns up to date.
    void OnRefresh();
    /// Swaps all the offers, even an accepted one, for three new ones.
    void OnRefreshOrders();

    void OnTogglePageNext() { TurnPage(1); }
    void OnTogglePagePrev() { TurnPage(-1); }
    void OpenMoreCapacity() const;
    void ShowFestivalProductTip() const;

    std::vector<Toggle*> toggleOrders;
    std::vector<Image*> toggleIcons;
    std::vector<FestivalContentOrderItem*> festivalContentOrderItems;
    /// Holds whatever must be out of reach while an order is accepted.
    Node* objToggleOrders = nullptr;
    Button* togglePagePrev = nullptr;
    Button* togglePageNext = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;
    Text* textWeedProductCapacity = nullptr;
    Text* textWeedCakeCapacity = nullptr;
    Text* textWeedWineCapacity = nullptr;
    Node* tipPos = nullptr;

private:
    int ShownOffer() const;
    void TurnPage(int by);
    void OnToggle();
    void OnRefreshCapacity();

    FestivalOrderSo& festivalOrderSo;
    ManagerSo& managerSo;
    UIShowSE& uiShowSE;
    ShowTipsSE& showTipsSE;
    int offerCount = 0;
};

}  // namespace merrodale
