#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class DialogShow;
class Rules;

/// Asks whether a festival order should really be given up. It is no page of the stack: it answers its own channel.
class ConfirmCancelOrder : public Component {
public:
    void OnShow(const ConfirmCancelOrderSEArg& request);
    void OnConfirm() { Reply(true); }
    void OnCancel() { Reply(false); }

    DialogShow* dialogShow = nullptr;

private:
    void Reply(bool isConfirmed);

    Answer<bool> tsc;
};

/// Builds the dialog into a node that is to stay inactive until it is asked for.
void BuildConfirmCancelOrder(Node& root, Rules& rules);

}  // namespace merrodale
