/*
 * Fills in the build button and its price line from one step's price and the current stock.
 */
#include "modes/festival/pages/festival_content_order_item_button_build.h"

#include "engine/core/format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/festival/festival_order_object.h"

namespace merrodale {

void FestivalContentOrderItemButtonBuild::Initialize(const FestivalMaterials& price, const FestivalMaterials& stock,
                                                     int weedProductIcon) {
    // The member pointer picks the same material out of both stock and price, so the two amounts
    // shown cannot belong to different materials.
    const auto part = [&](int icon, double FestivalMaterials::*material) {
        constexpr float kIconSize = 50;
        return Helper::CreatePriceString(icon, stock.*material, price.*material, kIconSize);
    };
    textPrice->SetText(Format("{0}    {1}  {2}", part(weedProductIcon, &FestivalMaterials::WeedProduct),
                              part(kWeedCakeIcon, &FestivalMaterials::WeedCake),
                              part(kWeedWineIcon, &FestivalMaterials::WeedWine)));
    // IsInactive repeats this answer until the next Initialize; before the first it is false.
    isShort = !stock.Covers(price);
    button->SetInteractable(!isShort);
}

}  // namespace merrodale
