#pragma once

// Each of these makes a Text. It shows the translation of `key`, or starts empty without one, and takes its colours
// from the plate that it lies on.

#include <string_view>

#include "ui/kit/element.h"

namespace merrodale::kit {

Element Title(std::string_view key = {});
Element Heading(std::string_view key = {});
Element Label(std::string_view key = {});
/// A paragraph, which wraps.
Element Body(std::string_view key = {});
/// Small and quiet.
Element Caption(std::string_view key = {});
/// Small and green: what an upgrade adds.
Element Gain(std::string_view key = {});
/// Large and golden: a reward, a multiplier.
Element Highlight(std::string_view key = {});
/// White with an ink outline on any background, for text over pictures, bars or the world.
Element Outlined(std::string_view key = {});

}  // namespace merrodale::kit
