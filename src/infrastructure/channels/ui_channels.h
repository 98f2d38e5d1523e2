#pragma once

#include <optional>
#include <string>

#include "engine/core/channel.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/core/task.h"
#include "infrastructure/enums/ui_types.h"

namespace merrodale {

class Node;

/// A request to open a page.
struct UIShowSEArg {
    UI_TYPE UiType = UI_TYPE::Notice;
    UI_SHOW_TYPE UiShowType = UI_SHOW_TYPE::HIDE_SHOW;
    bool ShowMainCamera = false;  // when set, closing the page does not save the game
    UI_SUB_TYPE UISubType = UI_SUB_TYPE::NULL_;
    int ContinueShowTime = 0;  // how many more times a box page shows itself
};
using UIShowSE = Channel<UIShowSEArg>;

/// Asks the open page to scroll to one of its sections.
using UISubTypeSE = Channel<UI_SUB_TYPE>;

/// A notice that the raiser waits on. `Tsc` is completed when the player confirms.
struct NoticeWithCallbackSEArg {
    std::string Content;
    Answer<bool> Tsc;
    std::optional<std::string> ContentButton = {};
};
using NoticeWithCallbackSE = Channel<NoticeWithCallbackSEArg>;

/// Asks whether the festival order should really be cancelled.
struct ConfirmCancelOrderSEArg {
    Answer<bool> Tsc;
};
using ConfirmCancelOrderSE = Channel<ConfirmCancelOrderSEArg>;

/// A tooltip, at an element of a page or at a point of the world.
struct ShowTipsSEArg {
    ShowTipsSEArg(Node& element, std::string content);
    ShowTipsSEArg(Vec3 position, std::string content);

    Handle<Node> UIRectTransform;
    Vec3 Position{0};  // used when there is no element
    std::string TipsContent;
};
using ShowTipsSE = Channel<ShowTipsSEArg>;

}  // namespace merrodale
