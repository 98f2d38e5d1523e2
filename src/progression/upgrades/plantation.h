#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

class DialogShow;
class PlantationContentAreaItem;
class PlantationContentWork;
class Toggle;

/// The page of the fields, in two tabs: their workers, and the fields themselves.
class Plantation : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnRefresh();

    DialogShow* dialogShow = nullptr;
    Toggle* toggleTabWorker = nullptr;
    Toggle* toggleTabArea = nullptr;
    Node* contentWorker = nullptr;
    Node* contentArea = nullptr;
    Node* redPointContentWorker = nullptr;
    Node* redPointContentArea = nullptr;
    PlantationContentWork* plantationContentWork = nullptr;
    std::vector<PlantationContentAreaItem*> plantationAreaItems;
};

}  // namespace merrodale
