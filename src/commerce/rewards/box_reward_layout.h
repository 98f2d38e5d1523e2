#pragma once

#include "ui/kit/element.h"

namespace merrodale {

/// The plain ground on which prizes are shown. It hides the page beneath.
kit::Element RewardStage(bool isInWestWorld);

}  // namespace merrodale
