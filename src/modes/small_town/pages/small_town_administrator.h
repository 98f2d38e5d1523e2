/*
 * Keeps the administrator cards in one list and refreshes them together, both on opening, after
 * the tutorial check, and whenever a refresh is asked for.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

class ScrollView;
class SmallTownGuideSo;
class StaffCard;

/// The list of administrators.
class SmallTownAdministrator : public Component {
public:
    explicit SmallTownAdministrator(SmallTownGuideSo& guideSo) : guideSo(guideSo) {}

    void OnEnable() override;
    void OnRefresh() const;

    ScrollView* content = nullptr;
    std::vector<StaffCard*> list;

private:
    SmallTownGuideSo& guideSo;
};

}  // namespace merrodale
