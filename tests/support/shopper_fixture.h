#pragma once

#include "infrastructure/global_data_manager.h"
#include "infrastructure/scene_state.h"
#include "progression/managers/manager_data.h"
#include "support/game_fixture.h"

namespace merrodale {

/// A whole game at its menu, past the tutorial: 420 diamonds, the first bagger, a finished festival site and one open
/// town building.
class ShopperFixture : public GameFixture {
protected:
    void SetUp() override {
        StartFrom(TestSave("shopper"));
        GetChannels().passTaskIncrSE.Subscribe(GetEngine().Root(), [this](const TaskIncrSEArg& task) {
            passTasks.push_back(task.TaskType + "+" + std::to_string(task.TaskIncrCount));
        });
    }

    GlobalDataManager& GlobalData() { return Rule<GlobalDataManager>(); }
    ManagerStateObject& ManagerOf(MANAGER_TYPE type) { return Storage().ManagerData->At(type); }

    std::vector<std::string> passTasks;
};

}  // namespace merrodale
