/*
 * Holds what the order panels share: the flash, which needs a ColorShake on or below the panel's
 * node, and the progress display.
 */
#include "progression/orders/order_panel.h"

#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/widgets/color_shake.h"

namespace merrodale {

void OrderPanel::Flash() const {
    GetNode().GetInChildren<ColorShake>()->Shake();
}

void OrderProgressBar::RefreshSlider(float orderProcess) const {
    slider->value = orderProcess;
    // The slider takes the fraction itself; the text cuts 0.996 to 99%.
    textSlider->SetText(Format("{0}%", SaturatingCast(orderProcess * 100)));
}

}  // namespace merrodale
