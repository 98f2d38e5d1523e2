#pragma once

#include "progression/orders/order_panel.h"

namespace merrodale {

class ButtonAdTicket;

/// The wait for new offers, which an advert or diamonds cut short.
class WaitingNewOrder : public OrderPanel {
public:
    explicit WaitingNewOrder(Links links) : OrderPanel(links, ORDER_STATE::WAITING_NEW) {}

    void Refresh() override;
    void ADGetNewOrder();
    void DiamondGetNewOrder();

    Text* textWaiting = nullptr;
    Text* textDiamondCount = nullptr;
    ButtonAdTicket* ad = nullptr;
    Node* diamond = nullptr;

private:
    bool IsWaiting() const;

    int needDiamond = 0;
};

}  // namespace merrodale
