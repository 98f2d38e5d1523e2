#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

class Button;

/// The dots under the strip of cards, and the arrows beside them.
class RebuildFactorySideBar : public Component {
public:
    /// Lights one dot at once.
    void ResetLocation(int index) const;
    /// Lets the light pass to a dot.
    void SetDotStatus(int index);

    Button* btnLeft = nullptr;
    Button* btnRight = nullptr;
    /// The lit part of each dot.
    std::vector<Node*> rebuildFactorySideBarDots;
};

}  // namespace merrodale
