/*
 * Writes a price as rich text, asking the balance whether it covers the amount to choose between
 * two formats.
 */
#include "progression/upgrades/price_text.h"

#include "engine/widgets/text.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/base_amount.h"

namespace merrodale {

void ShowPrice(Text& text, int icon, double price, const BaseAmount& balance) {
    text.SetActive(price > 0);
    // The colour tag wraps only the shortened price, so the icon looks the same either way.
    text.SetText(Format(balance.CanDecrAmount(price) ? "<sprite={0}> {1}" : "<sprite={0}> <color=#EA0048>{1}</color>",
                        icon, ToShortString(price)));
}

}  // namespace merrodale
