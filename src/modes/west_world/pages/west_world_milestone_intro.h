#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class Text;
class WestWorldManager;

/// The page that tells what Daru Direv is, and when it opens.
class WestWorldMilestoneIntro : public Component {
public:
    explicit WestWorldMilestoneIntro(const WestWorldManager& manager) : manager(manager) {}

    void OnEnable() override { RefreshCountDown(); }
    void RefreshCountDown();

    Text* countDownText = nullptr;

private:
    const WestWorldManager& manager;
};

}  // namespace merrodale
