#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class Slider;
class Text;
struct PassTaskSystemObject;

/// One row of the pass's task list.
class PassTaskItem : public Component {
public:
    void Refresh(const PassTaskSystemObject& task);

    Text* rewardCountText = nullptr;
    Text* taskDescText = nullptr;
    Text* taskCountText = nullptr;
    Text* taskCompleteText = nullptr;
    Slider* slider = nullptr;
    Node* taskCompleteToggle = nullptr;
};

}  // namespace merrodale
