#pragma once

#include "infrastructure/channels/base_event_invoker.h"
#include "infrastructure/enums/ui_types.h"
#include "progression/hud/boost_entry.h"
#include "ui/kit/element.h"

// What the menus of the three places are made of.

namespace merrodale {

struct Channels;
class Rules;

/// Steps for an entry's `With`.
template <class Value>
kit::Element::Step Raises(Channel<Value>& channel, Value value) {
    return [&channel, value](Node& node) { node.Add<BaseEventInvoker<Value>>(channel, value); };
}
kit::Element::Step Opens(Channels& channels, UI_TYPE page, UI_SUB_TYPE tab = UI_SUB_TYPE::NULL_);
/// Gives its icon an IconShake, which the menu ticks.
void Wobbles(Node& node);

/// A red dot that starts hidden.
kit::Element Dot(Node*& dot);
/// Entries down one side of the screen.
kit::Element EntryColumn(const char* name);
/// A row of BarButtons on the plate along the bottom edge.
kit::Element EntryBar(kit::Element entries);
/// A BoostEntry that opens `page` and follows the tick by itself.
kit::Element BoostButton(Rules& rules, UI_TYPE page, BoostEntry::Record boost);

}  // namespace merrodale
