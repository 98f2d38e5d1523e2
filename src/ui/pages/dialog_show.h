#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "infrastructure/enums/ui_types.h"

namespace merrodale {

class Graphic;

/// Sits on the root of every page and dialog. It plays the show and close animations, with taps blocked meanwhile,
/// carries what the page was asked for with, and is the one way to close a page.
class DialogShow : public Component {
public:
    /// For the page stack: the show hook, then the animation.
    void OnShow();
    /// Activates the page and animates it in. A page that is still closing is hidden first, so that it opens afresh.
    void OnShowPlay();
    /// Tells the stack, animates the page out, and runs `AfterCloseAction`, all within the call.
    void OnClose();
    /// Animates the page out and hides it. The task also ends if the page is shown again or destroyed.
    Task<> OnClosePlay();
    /// Shown, and not on its way out.
    bool IsOpen() const;

    std::function<void()> OnShowAction;
    /// Set by the page stack.
    std::function<void(UI_TYPE)> OnCloseAction;
    /// Runs once, at the next close.
    std::function<void()> AfterCloseAction;
    /// Cleared by the page stack for the page at its bottom.
    bool canClose = true;

    // Copied from the request before the page is enabled.
    UI_TYPE UIType = UI_TYPE::Notice;
    UI_SUB_TYPE UISubType = UI_SUB_TYPE::NULL_;
    bool ShowMainCamera = false;
    int ContinueShowTime = 0;

    // What moves; each may be left out. The edge panels slide in from their sides.
    Node* top = nullptr;
    Node* bottom = nullptr;
    Node* left = nullptr;
    Node* right = nullptr;
    Node* main = nullptr;
    Graphic* imageMask = nullptr;
    /// Whether `main` pops in or fades in.
    bool useScaleShow = true;

private:
    void StartAnimation(bool isShow);
    void Slide(Node* panel, Vec3 side, bool isShow) const;

    Tween animation;
    bool isClosing = false;
};

}  // namespace merrodale
