#pragma once

// Each of these carries a ButtonClick. Give it a name with Named, by which scenarios tap it.

#include "ui/kit/element.h"

namespace merrodale::kit {

/// A row on a glossy plate. Green buys or confirms, blue is neutral, gold is premium, pink shows an advert.
Element Button(Tone tone);
/// The tall button of an upgrade: an icon, and a label over a price.
Element PriceButton(Tone tone, std::string icon, Element label, Element price);
Element IconButton(Tone tone, std::string icon, float size = 100);
Element CloseButton();
/// A square entry at the side of the screen, its label across its foot.
Element MenuButton(Tone tone, std::string icon, Element label);
/// A wide entry of the bottom bar, its icon standing out of its top.
Element BarButton(Tone tone, std::string icon, Element label);

/// These carry a Toggle too.
Element Switch();
Element Tab(Element label);
/// A row of tabs, of which the first is on.
Element Tabs();

template <class... Children>
Element Button(Tone tone, const Children&... children) {
    return Button(tone).Holding(children...);
}
template <class... Children>
Element Tabs(const Children&... tabs) {
    return Tabs().Holding(tabs...);
}

}  // namespace merrodale::kit
