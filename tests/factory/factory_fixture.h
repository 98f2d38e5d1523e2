/*
 * Starts a complete game from a save file through the playtest driver and gives tests short ways
 * to its engine, rules, scene managers and balances. Start or StartFrom must run before the
 * accessors are used, since the driver does not exist until then. Goal progress raised by the game
 * collects in a list for tests to check.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "engine/storage/temporary_folder.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/save/storage_data_so.h"
#include "playtest/driver.h"
#include "scenes/game.h"

namespace merrodale {

/// A whole game, started from a save that the test spells out.
class FactoryFixture : public testing::Test {
protected:
    void Start(std::string_view save = "{}") {
        const std::filesystem::path file = folder.Path() / "save.json";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(file) << save;
        StartFrom(file);
    }

    void StartFrom(const std::filesystem::path& save) {
        driver.emplace(playtest::Options{.dataFolder = {}, .save = save, .assets = {}});
        Run("until page Menu \n skip-tutorial");
        // Subscribed after the tutorial is skipped, so progress raised before that is not listed.
        GetChannels().taskIncrSE.Subscribe(GetEngine().Root(), [this](const TaskIncrSEArg& task) {
            tasks.push_back(task.TaskType + (task.IsSetCount ? "=" : "+") + std::to_string(task.TaskIncrCount));
        });
    }

    Json Run(std::string_view script) { return driver->Run(script); }
    void Wait(double seconds) { driver->session.Wait(seconds); }

    Engine& GetEngine() { return driver->session.GetEngine(); }
    Channels& GetChannels() { return driver->session.GetGame().GetChannels(); }
    template <class T>
    T& Rule() {
        return driver->session.GetGame().GetRules().Get<T>();
    }
    template <class T>
    T& InScene() {
        return *T::Instance(GetEngine());
    }

    StorageDataSo& Storage() { return Rule<StorageDataSo>(); }
    double& Coins() { return Storage().CoinBalance->Amount; }
    double& Stock(ZONE_STORE_TYPE store) { return Storage().ZoneStoreData->At(store).CurrentCapacity.Amount; }

    TemporaryFolder folder;
    /// The goal progress raised so far: "hire_worker+1", "levelup_clipper1=2".
    std::vector<std::string> tasks;
    // Declared last and so destroyed first: the game's subscription writes to the task list, and
    // its save lies in the folder.
    std::optional<playtest::Driver> driver;
};

}  // namespace merrodale
