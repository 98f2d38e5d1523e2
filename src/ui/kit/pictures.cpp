/*
 * Makes elements out of sprites and paints the animated rays behind them. Picture lays an Icon
 * over Rays, whose Sunburst works out its whole frame from the engine's time and keeps no state.
 * Stars builds plain icons, and the StarRating on their row later swaps the sprites.
 */
#include "ui/kit/pictures.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/painter.h"
#include "ui/kit/containers.h"

namespace merrodale::kit {

Element Icon(std::string sprite, float size) {
    return Element::Blank("Icon").Size(size).Prepared(
        [sprite = std::move(sprite)](Node& node) { node.Add<Image>().SetSprite(sprite); });
}

// The rays are 1.4 times the icon, so they show around it: 476 for the default 340.
Element Picture(std::string sprite, float size) {
    return Stack(Rays(size * 1.4f), Icon(std::move(sprite), size)).Named("Picture");
}

Element Rays(float size) {
    // The colour is chosen once, as the node is built. Plate::SetTone recolours only Ink, so rays
    // keep their colour when the plate changes.
    return Element::Blank("Rays").Size(size).Pinned(0.5f, 0.5f).Prepared([](Node& node) {
        node.Add<Sunburst>().color =
            IsLight(Plate::ToneUnder(node)) ? Color::Hex(0xFFB92E) : Color::Hex(0xFFFFFF, 0.9f);
    });
}

// All the stars start lit, until SetLit is called.
Element Stars(int count, float size) {
    return Row(Each(count, [=](int) { return Icon("star", size); })).Named("Stars").Gap(2).Prepared([](Node& node) {
        node.Add<StarRating>();
    });
}

void Sunburst::Paint(Painter& painter, Vec2 size) const {
    constexpr double kDegreesPerSecond = 12;
    constexpr Vec2 kSparkles[] = {{0.3f, -0.2f}, {-0.32f, -0.08f}, {0.27f, 0.21f}};
    const double time = GetEngine().Time();
    const Affine middle = painter.state.toScreen * Affine::Translation(size / 2.0f);
    // At 12 degrees a second a turn takes 30 seconds. The remainder is taken in double, so the
    // angle stays precise after a long session; a float of the raw product would grow coarse.
    painter.state.toScreen = middle * Affine::Turn(static_cast<float>(std::fmod(-time * kDegreesPerSecond, 360)));
    painter.Sprite("rays", Rect::Around({0, 0}, size), color);

    // The step of 2.1 is about a third of a sine's cycle, so the three sparkles peak in turn, each
    // every 2.6 seconds or so. The negative half is cut to 0, which shrinks a sparkle to nothing.
    double phase = time * 2.4;
    for (const Vec2 place : kSparkles) {
        phase += 2.1;
        const Vec2 twinkle(static_cast<float>(std::max(std::sin(phase), 0.0)));
        // Starts again from the unturned middle, so the sparkles do not circle with the rays.
        painter.state.toScreen = middle * Affine::Translation(place * size) * Affine::Turn(0, twinkle);
        painter.Sprite("sparkle", Rect::Around({0, 0}, size * 0.1f), color);
    }
}

// Counts down along the images: SetLit(2) on three stars gives lit, lit, empty. Zero or less
// empties them all, and a number above the count lights them all.
void StarRating::SetLit(int lit) {
    for (Image* star : GetNode().GetAllInChildren<Image>()) {
        star->SetSprite(lit-- > 0 ? "star" : "star_empty");
    }
}

}  // namespace merrodale::kit
