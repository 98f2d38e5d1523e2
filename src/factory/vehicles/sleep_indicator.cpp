/*
 * Builds a bar and a snore bubble on one root node and shows one of them at a time.
 */
#include "factory/vehicles/sleep_indicator.h"

#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/world/box_collider.h"
#include "factory/figures/overhead_layout.h"
#include "ui/effects/tween_scale.h"

namespace merrodale {

SleepIndicator& SleepIndicator::AddTo(Node& vehicle) {
    Node& root = vehicle.AddChild("SleepIndicator");
    auto& indicator = root.Add<SleepIndicator>();
    indicator.bar = &AddBar(root, 3.1f, "moon", indicator.sleepSlider);
    indicator.sleepEffect = &AddBubble(root, 2.3f, "snore");
    // So that a tap on the snore is a tap on the vehicle.
    indicator.sleepEffect->Add<BoxCollider>(Vec3(1.4f, 2.4f, 1.4f), Vec3(0, 1, 0));
    EasingBreathe(indicator.sleepEffect->Child(0), 1.25f, 0.8f, Ease::InOutSine);
    // A new indicator stays out of sight until Show picks one of the two.
    indicator.Hide();
    return indicator;
}

void SleepIndicator::Show(bool isAsleep) {
    SetActive(true);
    bar->SetActive(!isAsleep);
    sleepEffect->SetActive(isAsleep);
}

bool SleepIndicator::IsCounting() const {
    // Hide leaves the bar's own flag as it was, so the root has to be checked as well.
    return GetNode().IsActive() && bar->IsActive();
}

void SleepIndicator::SetTiredness(float share) {
    sleepSlider->value = share;
}

}  // namespace merrodale
