#pragma once

#include <string>

#include "ui/kit/element.h"

namespace merrodale {

class Rules;

/// The sprite of a product other than a box. Throws for one that has none.
std::string ProductPicture(const std::string& productId, bool isInWestWorld);

/// A row of everything that a package holds, each with its amount.
kit::Element PackageContents(Rules& rules, const std::string& productId, float iconSize);

/// The managers whose cards a package holds, standing together.
kit::Element PackageCrew(Rules& rules, const std::string& productId, float height);

}  // namespace merrodale
