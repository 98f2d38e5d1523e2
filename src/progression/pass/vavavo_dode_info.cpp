/*
 * Shows either the offer or the already-bought note, and passes the purchase to the shop. OnBuy
 * changes nothing on the page itself, so UpdateState has to run again before a completed purchase
 * shows.
 */
#include "progression/pass/vavavo_dode_info.h"

#include "commerce/purchases/iap_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/product_ids.h"
#include "progression/pass/pass_system_manager.h"

namespace merrodale {

void VavavoDodeInfo::UpdateState() {
    buyObj->SetActive(!pass.HaveBuyVavavoDode());
    alreadyBuyTipObj->SetActive(pass.HaveBuyVavavoDode());
    textPrice->SetText(iapSo.GetProductLocalPrice(CommonType::PRODUCT_ID_HEIGHT_PASS));
}

void VavavoDodeInfo::OnBuy() {
    shopSo.OnBuyProduct(CommonType::PRODUCT_ID_HEIGHT_PASS);
}

}  // namespace merrodale
