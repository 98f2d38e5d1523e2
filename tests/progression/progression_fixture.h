#pragma once

#include <string>

#include "engine/core/format.h"
#include "factory/factory_fixture.h"

namespace merrodale {

/// A whole game whose tutorial is over, so that nothing covers the menu and all of its entries show.
class ProgressionFixture : public FactoryFixture {
protected:
    /// `records` are further members of the save file, without the braces.
    void StartWith(const std::string& records = {}) {
        std::string steps;
        for (const GUIDE_STEP step : EnumValues<GUIDE_STEP>())
            steps += Format(steps.empty() ? "\"{0}\": true" : ", \"{0}\": true", ToInt(step));
        Start(R"({"GUIDE_DATA": {"CanGuideMachine0": true, "CanShowMenuMain": true, "CanGuidePlanter": true,
                 "CanGuideOrder2": true, "CanGuideManager0": true, "GuideSteps": {)" +
              steps + "}}" + (records.empty() ? "" : ", ") + records + "}");
    }

    void OpenFromMenu(const std::string& entry, const std::string& page) {
        Run("tap " + entry + "\nuntil page " + page);
    }
    double& Diamonds() { return Storage().DiamondBalance->Amount; }
    double& HireCards() { return Storage().HireCardBalance->Amount; }
};

}  // namespace merrodale
