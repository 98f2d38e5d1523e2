#pragma once

#include "ui/kit/element.h"

namespace merrodale {

/// One line of a catalogue: a picture on a coloured tile, a few lines of words, and what can be done about it.
kit::Element UpgradeRow(kit::Tone tone, kit::Element picture, const kit::Element& words, const kit::Element& action);

/// A padlock that takes the place of a row's price button.
kit::Element Padlock();

}  // namespace merrodale
