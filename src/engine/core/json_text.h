#pragma once

// The two jobs that `Json` leaves to the JSON library, kept in one file because that library is slow to compile.

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace merrodale {

Json ParseJsonText(std::string_view text);
void AppendJsonString(std::string& out, const std::string& text);

}  // namespace merrodale
