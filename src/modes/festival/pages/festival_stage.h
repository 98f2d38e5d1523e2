#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

class DialogShow;
class FestivalStageItem;

/// The page on which the festival site is built: a card for each of its two steps.
class FestivalStage : public Component {
public:
    void OnEnable() override { OnRefresh(); }
    void OnRefresh();
    void OnClose();

    DialogShow* dialogShow = nullptr;
    std::vector<FestivalStageItem*> festivalStageItems;
};

}  // namespace merrodale
