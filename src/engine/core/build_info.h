#pragma once

#include <filesystem>
#include <string_view>

namespace merrodale::build_info {

std::string_view Version();

/// The checkout that this program was built from; it holds assets/ and tests/.
std::filesystem::path ProjectRoot();

/// Whether the build asked for the debug-build flag to start switched on.
bool IsDebugByDefault();

}  // namespace merrodale::build_info
