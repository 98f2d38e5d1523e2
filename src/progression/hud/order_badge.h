#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class OrderStateSo;
class Slider;
class Text;

/// The marks on the menu's order entry: offers to answer, an order under way, the wait for new ones, a reward to claim.
class OrderBadge : public Component {
public:
    explicit OrderBadge(OrderStateSo& orderStateSo) : orderStateSo(orderStateSo) {}

    void CheckOrderState();

    Node* orderCountObject = nullptr;
    Node* orderProcessObject = nullptr;
    Node* orderCoolDownObject = nullptr;
    Node* orderCompleteObject = nullptr;
    Text* orderCountText = nullptr;
    Text* orderCoolDownText = nullptr;
    Slider* orderProcessImage = nullptr;

private:
    OrderStateSo& orderStateSo;
};

}  // namespace merrodale
