#pragma once

#include "engine/scene/component.h"
#include "factory/guests/dancers.h"

namespace merrodale {

class NormalGuestSo;

/// The dancers of one site. Its node's children are their slots.
class SmallTownGuest : public Component {
public:
    explicit SmallTownGuest(const NormalGuestSo& normalGuestSo) : normalGuestSo(normalGuestSo) {}

    void CreateGuest() { FillWithDancers(GetNode(), normalGuestSo); }

private:
    const NormalGuestSo& normalGuestSo;
};

}  // namespace merrodale
