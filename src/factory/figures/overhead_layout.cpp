/*
 * Builds the bubble and the progress bar that float above a figure. Both go through one helper,
 * which hangs a world canvas on a new child node and builds the content into it.
 */
#include "factory/figures/overhead_layout.h"

#include "engine/widgets/slider.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/world_canvas.h"
#include "ui/kit/kit.h"

namespace merrodale {
namespace {

Node& AddOverhead(Node& parent, std::string name, float height, const kit::Element& content) {
    Node& node = parent.AddChild(std::move(name));
    // A local position, so the canvas moves along with its parent.
    node.SetLocalPosition({0, height, 0});
    node.Add<WorldCanvas>();
    Widget::Of(node).pivot = {0.5f, 1};
    content.Build(node);
    return node;
}

}  // namespace

Node& AddBubble(Node& parent, float height, const std::string& sprite) {
    using namespace kit;
    return AddOverhead(parent, "Bubble", height,
                       Stack(Icon("thought", 88), Icon(sprite, 54).Named("Picture").Pinned(0.5f, 0.43f)));
}

Node& AddBar(Node& parent, float height, const std::string& sprite, Slider*& slider) {
    using namespace kit;
    // Into hands the slider back through the caller's pointer, which is how the caller reaches the
    // bar to fill it.
    return AddOverhead(parent, "Bar", height,
                       ProgressBar(kGreen, 24).Width(88).Into(slider).Holding(Icon(sprite, 40).Pinned(0, 0.5f)));
}

}  // namespace merrodale
