/*
 * Builds figures under a parent node and makes them answer taps.
 */
#include "factory/figures/figure_layout.h"

#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/world/box_collider.h"
#include "ui/sound/audio_click_trigger.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {

Node& AddFigure(Node& parent, std::string name, const std::string& model) {
    Node& figure = parent.AddChild(std::move(name));
    Model::AddTo(figure, model);
    return figure;
}

ClickTrigger& MakeTappable(Node& figure, std::function<void()> onTap) {
    // The offset of 1.2 is half the height of 2.4, which stands the box on the figure's origin.
    figure.Add<BoxCollider>(Vec3(1.3f, 2.4f, 1.3f), Vec3(0, 1.2f, 0));
    auto& trigger = figure.Add<ClickTrigger>();
    // The trigger is its own subscriber, so the caller has no subscription to keep.
    trigger.OnClick.Subscribe(trigger, std::move(onTap));
    figure.Add<AudioClickTrigger>();
    return trigger;
}

}  // namespace merrodale
