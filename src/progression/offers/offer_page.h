#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace merrodale {

class IAPSo;
class RewardSendSo;
class ShopSo;
class StorageDataSo;
class Text;
struct ActivityWindow;

/// Ten times a price, in the price's own notation: "$4.99" gives "$49.9". Nothing for a price whose digits cannot be
/// picked out in one piece, such as "4,99 €".
std::optional<std::string> StruckPrice(const std::string& price);

/// What the offers' pages share.
class OfferPage : public Component {
public:
    struct Links {
        StorageDataSo& storage;
        ShopSo& shopSo;
        const IAPSo& iapSo;
        RewardSendSo& rewardSendSo;
    };

    explicit OfferPage(Links links) : links(links) {}

    Text* textCountDown = nullptr;
    Node* transformButton = nullptr;

protected:
    std::string TimeLeft(const ActivityWindow& window) const;
    /// How much of a kind the reward holds, in the short form.
    std::string AmountIn(const char* rewardId, const char* rewardType) const;
    void FlyFromButton(const char* rewardType, int count) const;
    void Close() const;

    Links links;
};

}  // namespace merrodale
