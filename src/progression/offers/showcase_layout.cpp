/*
 * Builds the stage and the time pill that the offer pages share.
 */
#include "progression/offers/showcase_layout.h"

#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

Element Showcase(Tone tone, float height) {
    // The light is larger than the stage: at a height of 440 the rays measure 968 and the glow
    // 572. Clipping is therefore set on the light's own node, not on the stage that callers pin
    // things to.
    const Element light =
        Stack(Rays(height * 2.2f), Icon("glow", height * 1.3f).Pinned(0.5f, 0.5f).Tinted(Color().WithAlpha(0.55f)));
    return Stack(
               Element(light).Floating().Margin({8, 8, 8, 16}).With([](Node& node) { Widget::Of(node).clips = true; }))
        .Named("Showcase")
        .Height(height)
        .Margin({0, 0, 0, 16})
        .Plated(tone, Finish::kCard, 40);
}

Element ShowcaseTime(Element text) {
    return Pill(kNavy, Icon("clock", 56), text.FontSize(36)).Padding({26, 8}).Pinned(0.5f, 1, {0, -8});
}

}  // namespace merrodale
