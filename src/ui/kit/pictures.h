#pragma once

#include "engine/widgets/graphic.h"
#include "ui/kit/element.h"

namespace merrodale::kit {

/// An Image. The sprite may be left empty and set later.
Element Icon(std::string sprite = {}, float size = 96);
/// An Image over turning rays and sparkles: the hero of a dialog or a card.
Element Picture(std::string sprite = {}, float size = 340);
/// The rays alone, floating behind the middle of the parent.
Element Rays(float size);
/// A row of stars with a StarRating.
Element Stars(int count, float size = 48);

/// Slowly turning rays with a few twinkling sparkles. They move with the game's time when painted, so cost no updates.
class Sunburst : public Graphic {
public:
    void Paint(Painter& painter, Vec2 size) const override;
};

/// Lights the first few of the star images beneath its node.
class StarRating : public Component {
public:
    void SetLit(int lit);
};

}  // namespace merrodale::kit
