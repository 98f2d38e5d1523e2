#pragma once

#include <utility>

#include "engine/core/channel.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Lets one click in each half second through.
class ClickInvoker : public Component {
public:
    /// Hooks `OnClick` to the node's ButtonClick and ClickTrigger, whichever it has.
    void OnStart() override;

    void OnClick();

private:
    virtual void Invoke() = 0;
    void ResetOnClick() { canOnClick = true; }

    bool canOnClick = true;
};

/// Raises a channel with a fixed value when its node is clicked:
/// `button.Add<UIShowSEInvoker>(channels.uiShowSE, UIShowSEArg{UI_TYPE::Shop})`.
template <class Value>
class BaseEventInvoker final : public ClickInvoker {
public:
    BaseEventInvoker(Channel<Value>& scriptableEvent, Value value)
        : scriptableEvent(scriptableEvent), value(std::move(value)) {}

private:
    void Invoke() override { scriptableEvent.Raise(value); }

    Channel<Value>& scriptableEvent;
    Value value;
};

struct UIShowSEArg;
using UIShowSEInvoker = BaseEventInvoker<UIShowSEArg>;
using FreeCameraSwitchSEInvoker = BaseEventInvoker<bool>;

}  // namespace merrodale
