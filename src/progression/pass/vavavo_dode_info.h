/*
 * Declares the premium track's sales page, which asks the manager whether the track is owned, the
 * store for the local price and the shop to carry out the purchase. Its state is read again each
 * time the page is enabled.
 */
#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class IAPSo;
class PassSystemManager;
class ShopSo;
class Text;

/// The page that describes and sells this season's premium track.
class VavavoDodeInfo : public Component {
public:
    VavavoDodeInfo(const PassSystemManager& pass, ShopSo& shopSo, const IAPSo& iapSo)
        : pass(pass), shopSo(shopSo), iapSo(iapSo) {}

    void OnEnable() override { UpdateState(); }
    void UpdateState();
    void OnBuy();

    Node* buyObj = nullptr;
    Node* alreadyBuyTipObj = nullptr;
    Text* textPrice = nullptr;

private:
    const PassSystemManager& pass;
    ShopSo& shopSo;
    const IAPSo& iapSo;
};

}  // namespace merrodale
