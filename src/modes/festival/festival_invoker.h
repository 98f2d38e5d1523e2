#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class FestivalStageSo;

/// Makes the ButtonClick or ClickTrigger on its node open the festival: the building page until the site is finished,
/// and the orders from then on.
class FestivalInvoker : public Component {
public:
    FestivalInvoker(FestivalStageSo& festivalStageSo, UIShowSE& uiShowSe)
        : festivalStageSo(festivalStageSo), uiShowSe(uiShowSe) {}

    void OnStart() override;
    void OnClick();

private:
    FestivalStageSo& festivalStageSo;
    UIShowSE& uiShowSe;
    bool canOnClick = true;
};

}  // namespace merrodale
