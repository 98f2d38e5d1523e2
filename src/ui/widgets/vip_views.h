#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class StorageDataSo;

/// Shows one of two looks, for a VIP or for a player who watches adverts, each time it is shown.
class IsVipButton : public Component {
public:
    IsVipButton(const StorageDataSo& storage, Node& objVip, Node& objWatchAd)
        : storage(storage), objVip(objVip), objWatchAd(objWatchAd) {}

    void OnEnable() override;

private:
    const StorageDataSo& storage;
    Node& objVip;
    Node& objWatchAd;
};

/// Shows the invitation to become a VIP only to those who are not. Bind `OnShopBuySuccess` to the purchase channel.
class JoinVip : public Component {
public:
    /// The content is a child of its node.
    JoinVip(const StorageDataSo& storage, Node& objContent) : storage(storage), objContent(objContent) {}

    void OnEnable() override { OnShopBuySuccess(); }
    void OnShopBuySuccess() const;

private:
    const StorageDataSo& storage;
    Node& objContent;
};

}  // namespace merrodale
