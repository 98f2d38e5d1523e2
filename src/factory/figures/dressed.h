#pragma once

#include <string>

namespace merrodale {

/// The name of a figure's or a vehicle's model as it looks on the main map or, in frontier dress, in Daru Direv.
inline std::string Dressed(const std::string& model, bool isInWestWorld) {
    return isInWestWorld ? model + "?theme=figures/in_west" : model;
}

}  // namespace merrodale
