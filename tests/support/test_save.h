#pragma once

#include <filesystem>
#include <string>

#include "engine/core/build_info.h"

namespace merrodale {

/// The file of one of the saves in tests/saves, such as "full-factory".
inline std::filesystem::path TestSave(const std::string& name) {
    return build_info::ProjectRoot() / "tests/saves" / (name + ".json");
}

}  // namespace merrodale
