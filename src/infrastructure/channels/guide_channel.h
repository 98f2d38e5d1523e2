#pragma once

#include <functional>

#include "engine/core/channel.h"
#include "infrastructure/enums/guide_step.h"

namespace merrodale {

/// A tutorial step that starts or finishes.
struct GuideSEArg {
    GUIDE_STEP GuideStep = GUIDE_STEP::STEP_0;
    std::function<void()> OnComplete = {};  // called when the step finishes; may be empty
};
using GuideSE = Channel<GuideSEArg>;

}  // namespace merrodale
