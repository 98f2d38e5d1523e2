#pragma once

#include "ui/kit/element.h"

namespace merrodale {

/// The bright stage at the top of an offer's page. Pin the things on offer to it; they stand before turning rays.
kit::Element Showcase(kit::Tone tone, float height = 440);
/// How long something lasts, on a pill across the foot of a showcase.
kit::Element ShowcaseTime(kit::Element text);

}  // namespace merrodale
