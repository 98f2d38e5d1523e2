#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class NormalGuestSo;
class Random;

/// The dancers of one site. Its node's children are their slots.
class SmallTownGuest : public Component {
public:
    SmallTownGuest(const NormalGuestSo& normalGuestSo, Random& random) : normalGuestSo(normalGuestSo), random(random) {}

    /// Puts a guest in every empty slot, dancing towards the middle.
    void CreateGuest();

private:
    const NormalGuestSo& normalGuestSo;
    Random& random;
};

}  // namespace merrodale
