/*
 * Hands the values that the build defines as macros to the program through plain functions.
 */
#include "engine/core/build_info.h"

namespace merrodale::build_info {

std::string_view Version() {
    return MERRODALE_VERSION;
}

std::filesystem::path ProjectRoot() {
    return MERRODALE_ROOT;
}

bool IsDebugByDefault() {
    return MERRODALE_DEBUG_BUILD != 0;
}

}  // namespace merrodale::build_info
