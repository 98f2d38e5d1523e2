#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class GlobalConfigDataManager;
class Image;
class Text;
struct OrderObject;

/// A customer's portrait, with the mark of a VIP.
struct OrderHeader {
    void Show(const OrderObject& order) const;

    Image* avatar = nullptr;
    Node* vipMark = nullptr;
};

/// The card that every panel of the truck order shows: who wants what, and what it pays.
class OrderValueAndReward : public Component {
public:
    explicit OrderValueAndReward(const GlobalConfigDataManager& config) : config(config) {}

    /// Leaves the card as it is when there is no order.
    void Refresh(const OrderObject* order);

    OrderHeader orderHeader;
    Image* imageOrderType = nullptr;
    Text* textOrderValue = nullptr;
    Text* textOrderCoin = nullptr;
    Text* textOrderHireCard = nullptr;
    Text* textWeedCake = nullptr;
    Text* textWeedLiquor = nullptr;
    Node* normalReward = nullptr;
    Node* boxReward = nullptr;
    Node* carnivalReward = nullptr;

private:
    const GlobalConfigDataManager& config;
};

}  // namespace merrodale
