#pragma once

#include "engine/scene/component.h"
#include "progression/tutorial/small_town_guide_so.h"

namespace merrodale {

/// The shop as the town shows it. Its shelves look after themselves; the page only tells the tutorial that it is open.
class SmallTownShop : public Component {
public:
    explicit SmallTownShop(SmallTownGuideSo& guideSo) : guideSo(guideSo) {}

    void OnEnable() override { guideSo.CheckSmallTown8(); }

private:
    SmallTownGuideSo& guideSo;
};

}  // namespace merrodale
