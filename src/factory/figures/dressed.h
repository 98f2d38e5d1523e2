#pragma once

#include <string>

namespace merrodale {

/// The name of a figure's or a vehicle's model as it looks on the main map or, in frontier dress, in Daru Direv.
inline std::string Dressed(const std::string& model, bool isInWestWorld) {
    if (!isInWestWorld) return model;
    return model + (model.find('?') == std::string::npos ? "?" : "&") + "theme=figures/in_west";
}

}  // namespace merrodale
