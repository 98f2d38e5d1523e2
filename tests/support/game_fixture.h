#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/format.h"
#include "engine/storage/temporary_folder.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/save/storage_data_so.h"
#include "playtest/driver.h"
#include "scenes/game.h"
#include "support/test_save.h"

namespace merrodale {

/// A whole game, played through the playtest driver.
class GameFixture : public testing::Test {
protected:
    /// Starts the game as a player would find it, tutorial and all.
    void Launch(const playtest::Options& options = {}) {
        driver.emplace(options);
        Run("until started");
    }

    /// Starts at the menu with the tutorial skipped. Entries that the save has not earned stay hidden.
    void StartFrom(const std::filesystem::path& save) {
        driver.emplace(playtest::Options{.save = save});
        Run("until page Menu \n skip-tutorial");
        GetChannels().taskIncrSE.Subscribe(GetEngine().Root(), [this](const TaskIncrSEArg& task) {
            tasks.push_back(task.TaskType + (task.IsSetCount ? "=" : "+") + std::to_string(task.TaskIncrCount));
        });
    }

    /// The same, from the text of a save.
    void Start(std::string_view save = "{}") {
        const std::filesystem::path file = folder.Path() / "save.json";
        std::ofstream(file) << save;
        StartFrom(file);
    }

    /// Starts after a finished tutorial, so that all of the menu's entries show. `records` are further members of the
    /// save file, without the braces.
    void StartWith(const std::string& records = {}) {
        std::string steps;
        for (const GUIDE_STEP step : EnumValues<GUIDE_STEP>())
            steps += Format(steps.empty() ? "\"{0}\": true" : ", \"{0}\": true", ToInt(step));
        Start(R"({"GUIDE_DATA": {"CanGuideMachine0": true, "CanShowMenuMain": true, "CanGuidePlanter": true,
                 "CanGuideOrder2": true, "CanGuideManager0": true, "GuideSteps": {)" +
              steps + "}}" + (records.empty() ? "" : ", ") + records + "}");
    }

    Json Run(std::string_view script) { return driver->Run(script); }
    void Wait(double seconds) { driver->session.Wait(seconds); }
    void OpenFromMenu(const std::string& entry, const std::string& page) {
        Run("tap " + entry + "\nuntil page " + page);
    }

    /// Steps until `holds`, and gives the seconds that it took.
    double WaitUntil(const std::function<bool()>& holds, double limit = 120) {
        const double start = GetEngine().Time();
        while (!holds()) {
            if (GetEngine().Time() - start > limit) throw std::runtime_error("waited in vain");
            driver->session.Step();
        }
        return GetEngine().Time() - start;
    }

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
    double& Diamonds() { return Storage().DiamondBalance->Amount; }
    double& HireCards() { return Storage().HireCardBalance->Amount; }
    double& Stock(ZONE_STORE_TYPE store) { return Storage().ZoneStoreData->At(store).CurrentCapacity.Amount; }

    TemporaryFolder folder;
    /// The goal progress raised so far: "hire_worker+1", "levelup_clipper1=2".
    std::vector<std::string> tasks;
    std::optional<playtest::Driver> driver;
};

}  // namespace merrodale
