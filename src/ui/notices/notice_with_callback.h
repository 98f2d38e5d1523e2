#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class DialogShow;
class Text;

/// A notice whose raiser waits until the player has confirmed it. Requests that overlap take their turns.
class NoticeWithCallback : public Component {
public:
    void OnShow(const NoticeWithCallbackSEArg& request);
    /// Answers once the dialog has closed.
    Task<> OnClose();

    DialogShow* dialogShow = nullptr;
    Text* textContent = nullptr;
    Text* textButton = nullptr;

private:
    void ShowFirst();

    std::deque<NoticeWithCallbackSEArg> requests;
};

}  // namespace merrodale
