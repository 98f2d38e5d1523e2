#pragma once

#include <string_view>

#include "engine/render/models/primitives.h"

namespace merrodale {

class EntryReader;

/// Whether a field of that name gives an entry its shape.
bool IsShape(std::string_view field);
/// The surface of an entry that has a shape. Throws ModelError.
Surface BuildShape(EntryReader& reader);

}  // namespace merrodale
