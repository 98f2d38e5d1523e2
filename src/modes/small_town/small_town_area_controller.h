#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/common_tag.h"

namespace merrodale {

class SmallTownSo;

/// The parent of the sites' tap areas, each with a CommonTag and a ClickTrigger. It puts their taps on the event bus,
/// and keeps on each unbuilt site either its "Meadow" or, once it is open, its "Works".
class SmallTownAreaController : public Component {
public:
    explicit SmallTownAreaController(const SmallTownSo& smallTownSo) : smallTownSo(smallTownSo) {}

    void OnCreate() override;
    void OnRefresh() const;
    /// Ignores a tag that is not a site's.
    void OnClickArea(COMMON_TAG tag);

private:
    const SmallTownSo& smallTownSo;
};

}  // namespace merrodale
