/*
 * Shows one balance of the save, chosen by a pointer to member, in short form.
 */
#include "commerce/shop/shop_balance.h"

#include "engine/widgets/text.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/base_amount.h"

namespace merrodale {

void ShopBalance::OnRefresh() {
    text.SetText(ToShortString((storage.*balance)->Amount));
}

}  // namespace merrodale
