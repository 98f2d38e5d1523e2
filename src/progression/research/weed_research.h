#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

class ScrollView;
class WeedResearchContent;
class WeedResearchSo;

/// The research page: the path of strains, opened at the one to research next.
class WeedResearch : public Component {
public:
    explicit WeedResearch(WeedResearchSo& weedResearchSo) : weedResearchSo(weedResearchSo) {}

    void OnEnable() override;
    /// Moves a running research on, and shows the result.
    void OnRefresh(std::int64_t timestamp);
    void RefreshCards();

    ScrollView* scroll = nullptr;
    std::vector<WeedResearchContent*> weedResearchItems;

private:
    WeedResearchSo& weedResearchSo;
};

}  // namespace merrodale
