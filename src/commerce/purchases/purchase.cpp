/*
 * Ties one store product to a button. The component shows the price from the IAPSo, passes the
 * matching catalogue entry to the ShopSo on a tap, and closes its dialog when a success is
 * signalled. PurchaseButton wires these parts together as the node is set up.
 */
#include "commerce/purchases/purchase.h"

#include "commerce/purchases/iap_so.h"
#include "commerce/shop/shop_data_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/rules.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void Purchase::OnRefresh() const {
    // textPrice is null until PurchaseButton assigns it, so a refresh before that changes nothing.
    if (textPrice) textPrice->SetText(iapSo.GetProductLocalPrice(productId));
}

void Purchase::OnPurchase() const {
    if (const ShopObject* shopObject = catalogue.Find(productId)) shopSo.OnBuyProduct(*shopObject);
}

void Purchase::OnBuySuccess() const {
    // Outside a DialogShow there is nothing to close.
    if (auto* dialog = GetNode().GetInParents<DialogShow>()) dialog->OnClose();
}

kit::Element PurchaseButton(Rules& rules, std::string productId) {
    using namespace kit;
    return kit::Button(kGreen, Label().FontSize(56))
        .Named("Purchase")
        .Height(136)
        .With([&rules, productId](Node& node) {
            auto& purchase = node.Add<Purchase>(rules.Get<IAPSo>(), rules.Get<ShopSo>(),
                                                rules.Get<GlobalConfigDataManager>().GetShopDataSo(), productId);
            purchase.textPrice = node.GetInChildren<Text>();
            // Needed here because the label has only just been assigned; the channel below fills
            // the price again once the store is initialized.
            purchase.OnRefresh();
            node.Get<ButtonClick>()->AddListener([&purchase] { purchase.OnPurchase(); });
            Listen(rules.Get<Channels>().iapInitializedSE, purchase, &Purchase::OnRefresh);
            Listen(rules.Get<Channels>().shopBuySuccessSE, purchase, &Purchase::OnBuySuccess);
        });
}

}  // namespace merrodale
