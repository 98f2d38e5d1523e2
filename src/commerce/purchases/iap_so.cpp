/*
 * Gives the shop its prices and turns purchases and restores into requests on channels. Prices
 * come from the store set by SetProducts, and until then each lookup finds nothing. BuyProduct
 * raises a request and sleeps until the receiver completes it; RestorePurchases passes a callback
 * instead.
 */
#include "commerce/purchases/iap_so.h"

#include "commerce/purchases/store.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/content/text_table.h"
#include "engine/core/strings.h"
#include "infrastructure/common_type/product_ids.h"

namespace merrodale {

IAPSo::IAPSo(Scheduler& scheduler, const TextTable& texts, Channel<std::string>& noticeSE, TscStringSE& buyProductSE,
             RestoreProductSE& restorePurchasesSE)
    : Owner(scheduler),
      texts(texts),
      noticeSE(noticeSE),
      buyProductSE(buyProductSE),
      restorePurchasesSE(restorePurchasesSE) {}

const StoreProduct* IAPSo::GetProduct(const std::string& productId) const {
    return store ? store->Find(productId) : nullptr;
}

std::string IAPSo::GetProductLocalPrice(const std::string& productId) const {
    const StoreProduct* product = GetProduct(productId);
    if (!product) return {};
    std::string price = product->localizedPriceString;
    // "EUR4.99" with the code EUR becomes "4.99". "US$4.99" does not contain USD, so the next line
    // shortens it to "$4.99".
    if (!product->isoCurrencyCode.empty()) price = ReplaceAll(price, product->isoCurrencyCode, "");
    return price.starts_with("US$") ? ReplaceAll(price, "US$", "$") : price;
}

// Takes the id by value, since the coroutine still needs it after the wait, when a caller's string
// could be gone.
Task<bool> IAPSo::BuyProduct(std::string productId) {
    const TscStringSEArg request{productId};
    buyProductSE.Raise(request);
    const bool isPaid = co_await request.Tsc;
    // A west world package fails without this notice.
    if (!isPaid && !RewardSendSo::GetIfWestWorldPackage(productId)) noticeSE.Raise(texts.Translate("notice_tip_3"));
    co_return isPaid;
}

void IAPSo::RestorePurchases() {
    using namespace CommonType;
    // The answer can come after this object is gone, so the handle is tested first.
    const auto tellPlayer = [self = Handle(this)](bool isRestored) {
        if (self) self->noticeSE.Raise(self->texts.Translate(Format("setting_tip_restore_{0}", isRestored)));
    };
    restorePurchasesSE.Raise({{PRODUCT_ID_VIP, PRODUCT_ID_MARKET_EXPERT, PRODUCT_ID_FACTORY_MANAGER}, tellPlayer});
}

}  // namespace merrodale
