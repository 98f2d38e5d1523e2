// Short runs, with fixed seeds, of what merrodale-stress does at length.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/build_info.h"
#include "engine/storage/durable_file.h"
#include "infrastructure/save/storage_data_so.h"
#include "scenes/game.h"
#include "stress/clock_trial.h"
#include "stress/damage_trial.h"
#include "stress/kill_trial.h"
#include "stress/odd_file_trial.h"

namespace merrodale::stress {
namespace {

using playtest::Driver;

const std::filesystem::path kEverythingOpen = build_info::ProjectRoot() / "tests/saves/everything-open.json";

/// No file can grow beyond a few bytes while this exists.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{16, usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Monkey, BreaksNothingInANewGame) {
    Driver({.seed = 1}).Run("monkey 150");
}

TEST(Monkey, BreaksNothingInAnyPlace) {
    Driver driver({.save = kEverythingOpen, .seed = 2});
    for (const Place place : kPlaces) {
        GoTo(driver, place);
        driver.Run("monkey 60");
    }
}

TEST(Monkey, NoticesABadBalance) {
    Driver driver;
    driver.Run("until started");
    driver.session.GetGame().GetRules().Get<StorageDataSo>().WeedWineBalance->Amount = -1;
    EXPECT_THROW(driver.Run("monkey 1"), playtest::Failure);
}

TEST(MutatedSaves, ArePlayedOrKeptAside) {
    const RichSave rich(0);
    // A save that loads is played through every place, which takes far longer than a refusal.
    std::map<bool, int> leftByOutcome{{true, 2}, {false, 4}};
    for (uint64_t seed = 0; leftByOutcome[true] > 0 || leftByOutcome[false] > 0; ++seed) {
        ASSERT_LT(seed, 100U);
        const MutatedSave mutated = MutateSave(rich, seed);
        const bool loads = SaveLoader().Loads(mutated.text);
        if (leftByOutcome[loads]-- <= 0) continue;
        SCOPED_TRACE(mutated.description);
        EXPECT_EQ(PlayMutatedSave(rich, mutated, seed), loads);
    }
}

TEST(MutatedSaves, WildNumbersAreDamageAtLoad) {
    for (const char* text : {
             R"({"DIAMOND_BALANCE": {"Amount": -1}})",
             R"({"MONEY_UP_DATA": {"MoneyUpEndTimestamp": -9223372036854775808}})",
             R"({"SPEED_UP_DATA": {"BaseSpeedCoefficient": 0}})",
             R"({"ORDER_DATA": {"CurrentOrderObjects": [{"TargetWeedBagCount": 2147483647}]}})",
             R"({"ZONE_WEED_DATA": {"ZoneWeedWorkerStates": {"a": {"Position": {"x": 3e38}}}}})",
             R"({"ES3_CACHE_FESTIVAL_DATA": {"FestivalContentOrderObjects": [{}]}})",
             R"({"ZONE_STORE_DATA": {"ZoneWeedStoreStates": {"1": {"MaxCapacity": 1000000000}}}})",
             R"({"ES3_CACHE_SMALL_TOWN_DATA": {"OpenSmallTownTypes": [9]}})",
             R"({"ES3_CACHE_WEST_WORLD_TRAINING": {"CollectionHireCount": 1000}})",
         }) {
        EXPECT_FALSE(SaveLoader().Loads(text)) << text;
    }
}

TEST(MutatedSaves, RecordsThatContradictThemselvesAreMended) {
    const TemporaryFolder folder;
    Json records = Json::Parse(ReadFileIfPresent(kEverythingOpen).value());
    records.Set("ORDER_DATA", Json::Parse(R"({"OrderState": "WAITING_AGREE"})"));
    records.Set("VEHICLE_DATA", Json::Parse(R"({"VehicleStates": {"1": {"NeedManager": true}, "9": {}}})"));
    StagedFile(folder.Path() / "MERRODALE", records.Dump()).Commit();
    Driver({.dataFolder = folder.Path()})
        .Run("until page Menu \n until ORDER_DATA/CurrentOrderObjects/length == 3 \n tap Orders \n until page Order");
}

TEST(MutatedSaves, AFigureOfThreeHundredDigitsLeavesADialogClosable) {
    Driver driver({.save = kEverythingOpen});
    driver.Run("until page Menu");
    driver.session.GetGame().GetRules().Get<StorageDataSo>().HireCardBalance->Amount = 1e300;
    driver.Run("tap Managers \n until page Manager \n tap MANAGER_CLIP_2 \n until page ManagerLevelUp \n tap Close");
    driver.Run("until page Manager 2");
}

TEST(MutatedSaves, DamagedDaruDirevRecordsOutlastTheNextSave) {
    const TemporaryFolder folder;
    Json records = Json::Parse(ReadFileIfPresent(kEverythingOpen).value());
    records.Set("ES3_CACHE_WEST_WORLD_MACHINE_DATA", "unreadable");
    StagedFile(folder.Path() / "MERRODALE", records.Dump()).Commit();
    Driver driver({.dataFolder = folder.Path()});
    GoTo(driver, Place::DaruDirev);
    driver.Run("pause \n resume");
    EXPECT_THAT(ReadFileIfPresent(folder.Path() / "MERRODALE.damaged-1").value(), testing::HasSubstr("unreadable"));
}

TEST(ClockCycles, PayNoStretchOfTimeTwice) {
    const ClockTally paid = CycleClock(RichSave(3), 3, 40);
    // A run that is paid nothing proves nothing.
    EXPECT_GE(paid.absencesPaid, 8);
    EXPECT_GE(paid.cyclesPaid, 1);
}

class ClockCyclesOnSeed : public testing::TestWithParam<std::uint64_t> {};

// Seeds on which a game that kept every rule was once failed: a page reads research between ticks, a set-back of more
// than a week leaves a stamp ahead of the clock that no tick moves, seconds played after a set-back lie behind the
// stamp of the save that a crash goes back to, a crash goes back to that save's clock, and the file holds a mark
// further ahead than any time the trial saw the place play. A seed to a test, so that they run side by side.
TEST_P(ClockCyclesOnSeed, KeepTheRulesWhereTheClockLeavesStampsAndMarksBehindOrAhead) {
    const std::uint64_t seed = GetParam();
    EXPECT_NO_THROW(CycleClock(RichSave(seed), seed, 40));
}

INSTANTIATE_TEST_SUITE_P(ClockCycles, ClockCyclesOnSeed, testing::Values(9103, 20010, 4009, 15003, 15617),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST(OddFiles, NeitherHoldUpTheStartNorCostTheProgress) {
    // Its machines are part-way through their cycles, which the first frames move on.
    const RichSave rich(5);
    // One at each name, each of another kind.
    for (int number = 0; number < OddEntries(); number += 10) {
        const OddEntry entry(number);
        SCOPED_TRACE(entry.Description());
        EXPECT_NO_THROW(StartBeside(rich, entry));
    }
}

TEST(KilledWhileSaving, LeavesTheOldOrTheNewState) {
    const TemporaryFolder folder;
    Json records = Json::Parse(ReadFileIfPresent(kEverythingOpen).value());
    // A machine part-way through its cycle, which each start moves on.
    Json& machine = *records.Find("MACHINE_DATA")->Find("MachineStates")->Find("0");
    machine.Set("IsPushed", true);
    machine.Set("CycleShare", 0.5);
    StagedFile(folder.Path() / "MERRODALE", records.Dump()).Commit();
    Driver({.dataFolder = folder.Path()}).Run("until started \n pause");
    EXPECT_EQ(KillWhileSaving(folder.Path(), 0), Survivor::OldSave);
    EXPECT_EQ(KillWhileSaving(folder.Path(), 10), Survivor::OldSave);
    EXPECT_EQ(KillWhileSaving(folder.Path(), kStepsOfASave - 1), Survivor::NewSave);
}

TEST(OnAFullDisk, TheGameStartsPlaysAndLosesNothingThatWasSaved) {
    Driver driver({.save = kEverythingOpen});
    driver.Run("until started \n pause \n resume");
    const auto onDisk = [&](const char* name) { return ReadFileIfPresent(driver.session.DataPath() / name); };
    const auto saved = std::pair(onDisk("MERRODALE"), onDisk("MERRODALE.previous"));
    {
        const FullDisk fullDisk;
        driver.Run("restart \n until started \n expect DIAMOND_BALANCE/Amount == 20000 \n monkey 80");
        GoTo(driver, Place::Factory);
    }
    EXPECT_EQ(std::pair(onDisk("MERRODALE"), onDisk("MERRODALE.previous")), saved);

    driver.session.GetGame().GetRules().Get<StorageDataSo>().BuildingCardBalance->Amount = 7;
    driver.Run("restart \n until started \n expect BUILDING_CARD_BALANCE/Amount == 7");
}

}  // namespace
}  // namespace merrodale::stress
