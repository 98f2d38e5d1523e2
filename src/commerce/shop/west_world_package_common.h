#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace merrodale {

/// The dialog of the Daru Direv package that was chosen in the shop. Opened for anything else, it closes at once
/// rather than sell what the player did not ask for.
class WestWorldPackageCommon : public Component {
public:
    explicit WestWorldPackageCommon(std::string productId) : productId(std::move(productId)) {}

    void OnEnable() override;
    bool JudgeIfCorrectId() const;

private:
    std::string productId;
};

}  // namespace merrodale
