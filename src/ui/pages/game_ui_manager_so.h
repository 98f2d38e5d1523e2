#pragma once

#include "ui/pages/page_stack.h"

namespace merrodale {

/// Where rules and cameras find the page stacks. A stack is absent while its scene is not loaded.
struct GameUIManagerSo {
    /// The stack of the place that the player is in, or null between places.
    PageStack* Shown() const { return GameSmallTownUIManager ? GameSmallTownUIManager.Get() : GameUIManager.Get(); }

    Handle<PageStack> GameUIManager;
    Handle<PageStack> GameSmallTownUIManager;
};

}  // namespace merrodale
