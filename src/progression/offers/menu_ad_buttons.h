#pragma once

// The main screen's buttons for offers that are listed for a window of time. MenuAdSystem shows, hides and ticks them.

#include <cstdint>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class Slider;
class Text;
struct ActivityWindow;

/// The button of a short boost. One face offers it, over a bar that runs out; the other counts the running boost down.
class MenuAdBoost : public Component {
public:
    /// `statusUpdatedSE` is raised when the faces change over. An offer lasts `showDuration` seconds.
    MenuAdBoost(UIShowSE& uiShowSe, UI_TYPE page, Channel<>& statusUpdatedSE, int showDuration)
        : uiShowSe(uiShowSe), page(page), statusUpdatedSE(statusUpdatedSE), showDuration(showDuration) {}

    void OnInterval(const ActivityWindow& window, std::int64_t countDown, std::int64_t now);
    void OnClick() const;

    Node* main1 = nullptr;  // on offer
    Node* main2 = nullptr;  // running
    Slider* imageProgress = nullptr;
    Text* textCountDown = nullptr;

private:
    UIShowSE& uiShowSe;
    UI_TYPE page;
    Channel<>& statusUpdatedSE;
    int showDuration;
};

using MenuAdSpeedUp = MenuAdBoost;
using MenuAdNoSleep = MenuAdBoost;

/// The button of an offer that is bought or claimed, showing how long it will stay.
class MenuAdOffer : public Component {
public:
    MenuAdOffer(UIShowSE& uiShowSe, UI_TYPE page) : uiShowSe(uiShowSe), page(page) {}

    void OnInterval(const ActivityWindow& window, std::int64_t now);
    void OnClick() const { uiShowSe.Raise({page, UI_SHOW_TYPE::HIDE_SHOW, true}); }

    Text* textCountDown = nullptr;

private:
    UIShowSE& uiShowSe;
    UI_TYPE page;
};

using MenuAdSpecialOffer = MenuAdOffer;
using MenuAdMaterialOffer = MenuAdOffer;

}  // namespace merrodale
