/*
 * Checks how the hub of saved records loads, mends, saves and resets a game, and what it does with
 * damaged files and failing disks. Most tests write a save as text, launch a hub over it, and
 * compare the hub's records, its reports and the file it writes back. A save moves the last file
 * to the previous one, so tests that need a sound fallback save twice before they damage the
 * newest. Travelling between the two maps swaps the records that the hub points to. The tests with
 * a driver run the whole game, to see what the player is told.
 */
#include "infrastructure/save/storage_data_so.h"

#include <gmock/gmock.h>
#include <sys/mount.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/archive.h"
#include "engine/storage/save_store.h"
#include "engine/storage/temporary_folder.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/game_time.h"
#include "infrastructure/save/training.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_data_so.h"
#include "modes/west_world/west_world_data.h"
#include "playtest/driver.h"
#include "progression/boosts/money_up_data.h"
#include "progression/offers/vip_investor_data.h"
#include "progression/tutorial/guide_data.h"
#include "scenes/game.h"
#include "support/engine_fixture.h"
#include "support/test_save.h"

namespace merrodale {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SaveHubTest : public EngineFixture {
protected:
    /// A new run over whatever is on the disk.
    void Launch() {
        // The hub works on the store, so it has to go before the store under it is replaced.
        hub.reset();
        store.emplace(file);
        // Reports are gathered across launches; a test that launches several times empties the
        // list itself.
        hub.emplace(*store, place, clock, config, [this](const std::string& message) { reports.push_back(message); });
        hub->Initialize();
    }

    // The stream is a temporary that closes at the end of its statement, so the text is on the
    // disk before the hub reads it. Only the newest file is overwritten; a previous one stays.
    void LaunchFrom(const std::string& text) {
        std::ofstream(file) << text;
        Launch();
    }

    // An absent file reads as a text that is no JSON, so comparisons show it plainly and OnDisk
    // fails on it.
    std::string Read(const std::string& suffix = "") const {
        return ReadFileIfPresent(file.string() + suffix).value_or("(absent)");
    }
    Json OnDisk() const { return Json::Parse(Read()); }

    // The order matters: the save has to be made while the place still names the map being left,
    // and only then are the records swapped.
    void Travel(bool toWestWorld) {
        hub->Save();
        place.isInWestWorld = toWestWorld;
        hub->ChangeStoreData(toWestWorld);
    }

    TemporaryFolder folder;
    // Built from the folder, so it must be declared after it.
    const std::filesystem::path file = folder.Path() / "MERRODALE";
    SceneState place;
    GlobalConfigDataManager config{assets, place};
    std::vector<std::string> reports;
    // Declared before the hub, so that it is destroyed after the hub that uses it.
    std::optional<SaveStore> store;
    std::optional<StorageDataSo> hub;
};

// Pins the number of records and the starting values of a new game. A new record in the save
// changes the 41 here and in the other tests that count keys.
TEST_F(SaveHubTest, AFirstSaveHolds41KeysWithTheStartingBalances) {
    Launch();
    hub->Save();
    const Json save = OnDisk();
    EXPECT_EQ(save.AsObject().size(), 41u);
    EXPECT_EQ(save.At("COIN_BALANCE").At("Amount").AsInt(), 200);
    EXPECT_EQ(save.At("BUILDING_CARD_BALANCE").At("Amount").AsInt(), 30);
    EXPECT_EQ(save.At("SMALL_TOWN_BALANCE").At("Amount").AsInt(), 2000);
    EXPECT_EQ(save.At("ES3_CACHE_WEED_CAKE_BALANCE").At("MaxAmount").AsInt(), 42);
    EXPECT_EQ(save.At("ES3_CACHE_WEED_WINE_BALANCE").At("MaxAmount").AsInt(), 45);
    EXPECT_EQ(save.At("GAME_TIME").At("latestTimestamp").AsInt64(), kStartTime);
    EXPECT_EQ(save.At("SETTING_DATA").Dump(), R"({"0":true,"1":true,"2":true})");
    EXPECT_FALSE(hub->WestWorldData->IsOpen);
    EXPECT_THAT(reports, IsEmpty());
}

// Sets values that a lossy writer would spoil, takes a snapshot of the played game, loads it into
// a separate hub, and compares what that hub saves record by record.
TEST_F(SaveHubTest, EveryRecordOfAPlayedGameSurvivesASaveAndALoad) {
    playtest::Driver driver({.save = TestSave("full-factory")});
    driver.Run("until started \n wait 45");
    auto& played = driver.session.GetGame().GetRules().Get<StorageDataSo>();
    const FestivalOrderObject terms(config.GetFestivalDataSo().FestivalDataObjects[2]);
    // 1e30 / 3 has no short decimal form, so the amount survives only if it is written with enough
    // digits.
    played.FestivalData->FestivalContentOrderObjects = {
        std::make_shared<FestivalContentOrderObject>(terms, 4, 1e30 / 3, true, kStartTime, random)};
    played.FestivalData->AddChips(FESTIVAL_ORDER_TYPE::ORDER_5, 8, 2);
    played.FestivalData->AddChips(FESTIVAL_ORDER_TYPE::ORDER_2, 0, 1);
    played.VipInvestorData->VipInvestorType = VIP_INVESTOR_TYPE::DIAMOND;
    // The largest 64-bit number is 2^63 - 1; read back through a double it would become 2^63.
    played.VipInvestorData->KeepEndTimeStamp = std::numeric_limits<std::int64_t>::max();
    // 0.1f is not exactly 0.1, so the float has to come back to the same bits to be written the
    // same way again.
    played.AdState.ivCheckTimeCount = 0.1f;
    played.WestWorldData->IsOpen = true;
    // The countdowns are recomputed at a load, so load in the very second of the last tick, with the new order's
    // looked at as a tick would.
    clock.Advance(static_cast<double>(played.GameTime->latestTimestamp - clock.Now()));
    played.FollowClock(clock.Now());
    const Json before = played.Snapshot();
    // Without an order in the snapshot, the comparison below would say nothing about how orders
    // are saved.
    ASSERT_THAT(before.At("ORDER_DATA").At("NormalGuestObjects").AsArray(), testing::Not(IsEmpty()));

    LaunchFrom(before.Dump());
    hub->Save();
    const Json after = OnDisk();
    // Goes by the keys of the snapshot, so a lost or changed record fails under its own name.
    for (const auto& [key, record] : before.AsObject()) {
        EXPECT_EQ(after.At(key).Dump(), record.Dump()) << key;
    }
    EXPECT_EQ(hub->VipInvestorData->VipInvestorType, VIP_INVESTOR_TYPE::DIAMOND);
    EXPECT_EQ(hub->VipInvestorData->KeepEndTimeStamp, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(hub->CoinBalance->MaxAmount, std::numeric_limits<double>::max());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(SaveHubTest, ADamagedFileIsReportedOnceKeptAndReplacedByThePreviousOne) {
    // Texts that must be refused: broken JSON, wrong types, and values out of range. Several are
    // just one step past what a player can reach, such as a rebuild level of 14 where 13 is the
    // highest, or a tool level of 21 where 20 is.
    const std::string damaged[] = {
        "",
        R"({"COIN_BALANCE": {"Amou)",
        "[1, 2]",
        R"({"DIAMOND_BALANCE": {"Amount": 9}, "COIN_BALANCE": {"Amount": "many"}})",
        R"({"GAME_DATA": null})",
        R"({"GAME_DATA": {"RebuildLevel": 14}})",
        R"({"GAME_DATA": {"RebuildLevel": -1}})",
        R"({"ORDER_DATA": {"OrderState": 8}})",
        R"({"TRAINING": {"CollectionToolLevel": 21}})",
        R"({"MACHINE_DATA": {"MachineStates": {"0": {"SpeedLevel": 9999}}}})",
        R"({"VEHICLE_DATA": {"VehicleStates": {"1": {"Level": 81}}}})",
        R"({"MANAGER_DATA": {"ManagerStates": {"23": {"Level": 11}}}})",
        R"({"ES3_CACHE_SMALL_TOWN_DATA": {"AdministratorStates": {"0": {"Level": 11}}}})",
        R"({"ES3_CACHE_FESTIVAL_DATA": {"FestivalContentOrderObjects": [{"TargetStage": 4, "IsBuilt": true}]}})",
        R"({"ES3_CACHE_FESTIVAL_DATA": {"FestivalContentOrderObjects": [{
            "FestivalOrderObject": {"StageRequired": [{}, {}, {}, {}]}, "IsAccepted": true, "TargetStage": 4}]}})",
        R"({"GAME_DATA": {"WaitingBoxes": [{"Items": [{"Kind": 0, "Type": 99, "Amount": 3}]}]}})",
        R"({"GAME_DATA": {"WaitingBoxes": [{"Items": [{"Kind": 4, "Type": 10, "Amount": 3}]}]}})",
        R"({"GAME_DATA": {"WaitingBoxes": [{"Items": [{"Kind": 5, "Type": 3009, "Amount": 1}]}]}})",
        R"({"GAME_DATA": {"WaitingBoxes": [{"Items": [{"Kind": 6, "Type": 0, "Amount": 1}]}]}})",
        R"({"GAME_DATA": {"WaitingBoxes": [{"Items": [{"Kind": 1, "Type": 0, "Amount": -5}]}]}})",
        R"({"GAME_DATA": {"WaitingBoxes": [{"Items": [{"Kind": 1, "Type": 0, "Amount": 5}], "ItemsShown": 2}]}})",
    };
    Launch();
    // 777 is no starting balance, so finding it again proves that the previous file was loaded and
    // no new game begun.
    hub->CoinBalance->Amount = 777;
    int kept = 0;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // The first save writes the newest file and the second moves it to the previous one. After
        // that the damaged text replaces the newest only, and 777 coins are still there to fall
        // back on.
        hub->Save();
        hub->Save();
        LaunchFrom(text);
        EXPECT_THAT(std::exchange(reports, {}),
                    ElementsAre(AllOf(StartsWith("Message:LoadError "), testing::EndsWith("; Data:" + text))));
        // Each damaged file gets the next free number, so the second text is found in .damaged-2
        // and the first is not overwritten.
        EXPECT_EQ(Read(".damaged-" + std::to_string(++kept)), text);
        EXPECT_EQ(hub->CoinBalance->Amount, 777);
        // One of the texts holds 9 diamonds ahead of its bad coins. A loader that filled the live
        // records as it read would leave those 9 behind.
        EXPECT_EQ(hub->DiamondBalance->Amount, 0) << "nothing of the damaged file may linger";
    }
}

TEST_F(SaveHubTest, WithThePreviousFileDamagedTooANewGameStarts) {
    // The coins in this file are sound, but its training is not. The balance must therefore be the
    // starting 200 and not 5, as no part of a refused file is taken over.
    std::ofstream(file.string() + ".previous") << R"({"COIN_BALANCE": {"Amount": 5}, "TRAINING": 3})";
    LaunchFrom("{");
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(hub->CoinBalance->Amount, 200);
    hub->Save();
    EXPECT_EQ(OnDisk().AsObject().size(), 41u);
}

TEST_F(SaveHubTest, TheHighestLevelsThatAPlayerCanReachAreNotDamage) {
    // The counterpart of the list of damage: these values stand at the top of their ranges and
    // must load without a report. The festival order is completed at stage 3 of a target of 4 and
    // has four required stages to match.
    LaunchFrom(R"({"GAME_DATA": {"RebuildLevel": 13},
        "TRAINING": {"CollectionToolLevel": 20, "CollectionIncomeLevel": 60, "PlantationIncomeLevel": 60, "CollectionHireCount": 15},
        "VEHICLE_DATA": {"VehicleStates": {"0": {"Quantity": 4}, "1": {"Level": 80}}},
        "MACHINE_DATA": {"MachineStates": {"0": {"Level": 5000, "SpeedLevel": 80}}},
        "ES3_CACHE_SMALL_TOWN_DATA": {"SmallTownBuildStateObjects": {"0": {"Level": 10}}},
        "ES3_CACHE_FESTIVAL_DATA": {"FestivalLevelDic": {"0": 10}, "FestivalContentOrderObjects": [{
            "FestivalOrderObject": {"StageRequired": [{}, {}, {}, {}]}, "IsAccepted": true, "IsCompleted": true,
            "CurrentStage": 3, "TargetStage": 4}]}})");
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_DOUBLE_EQ(hub->GameData->GetIncomeCoefficient(false), 27.0 * 4 * 5 * 6 * 8 * 12 * 15 * 20 * 25 * 30 * 35);
}

TEST_F(SaveHubTest, AFileWithARepeatedKeyIsDamageAndThePreviousOneIsPlayed) {
    LaunchFrom(R"({"GAME_DATA": {"RebuildLevel": 9}, "ES3_CACHE_WEST_WORLD_COIN_BALANCE": {"Amount": 5}})");
    hub->Save();
    // A whole save, so the first repeat below is sound in everything but the second GAME_DATA,
    // which stands at its very end.
    std::string good = Read();
    good.pop_back();  // its closing brace, to append to it
    // Repeats at the top level, inside a record, with a bad second value, and inside a list. Were
    // the last value to win, the second text would quietly put the rebuild level back to 0.
    const std::string repeats[] = {
        good + R"(,"GAME_DATA":{}})",
        R"({"GAME_DATA": {"RebuildLevel": 9, "RebuildLevel": 0}})",
        R"({"ES3_CACHE_WEST_WORLD_COIN_BALANCE": {"Amount": 5, "Amount": -1}})",
        R"({"ES3_CACHE_FESTIVAL_DATA": {"FestivalContentOrderObjects": [{"CurrentStage": 3, "CurrentStage": 0}]}})",
    };
    int kept = 0;
    for (const std::string& text : repeats) {
        SCOPED_TRACE(text);
        // Two saves put level 9 in both files, so the previous one can stand in when the newest is
        // overwritten.
        hub->Save();
        hub->Save();
        LaunchFrom(text);
        // The message has to name the repeat as the cause, so a refusal for some other reason does
        // not pass.
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(HasSubstr("comes twice")));
        EXPECT_EQ(Read(".damaged-" + std::to_string(++kept)), text);
        EXPECT_EQ(hub->GameData->RebuildLevel, 9);
    }
}

TEST_F(SaveHubTest, AHundredThousandUnknownKeysAreKeptInOrderWithoutSlowingTheStart) {
    constexpr int kUnknown = 100'000;
    // The text is left open here, since the unknown keys are appended before the closing brace.
    std::string text = R"({"GAME_DATA": {"RebuildLevel": 2})";
    for (int key = 0; key < kUnknown; ++key)
        text += fmt::format(R"(,"LATER_{}":{})", key, key);
    text += '}';
    const auto start = std::chrono::steady_clock::now();
    LaunchFrom(text);
    hub->Save();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // Far longer than a linear load and save take even under the sanitizers; adding the keys one by one took 20 s.
    EXPECT_LT(taken.count(), 10);

    const Json onDisk = OnDisk();
    const Json::Object& saved = onDisk.AsObject();
    // GAME_DATA is one of the 41 known keys, so the unknown ones come on top of them.
    ASSERT_EQ(saved.size(), 41u + kUnknown);
    EXPECT_EQ(saved[0].first, "GAME_DATA");
    // GAME_DATA has index 0 and LATER_0 index 1, so LATER_99999 is at index 100000. The known keys
    // that the file lacked come after it.
    EXPECT_EQ(saved[kUnknown].first, fmt::format("LATER_{}", kUnknown - 1));
    EXPECT_EQ(saved[kUnknown].second.AsInt(), kUnknown - 1);
    EXPECT_EQ(hub->GameData->RebuildLevel, 2);
}

TEST_F(SaveHubTest, ALoadMendsWhatAFileLeavesOutOrHasLetGoStale) {
    LaunchFrom(
        fmt::format(R"({{"SETTING_DATA": {{"0": false}}, "GAME_DATA": {{"RebuildLevel": 1, "NoAdCountDown": 900}},
        "MONEY_UP_DATA": {{"CountDown": 500, "MoneyUpEndTimestamp": {}}}, "GUIDE_DATA": {{"GuideSteps": {{"0": true}}}}}})",
                    kStartTime - 10));
    // Setting 0 comes from the file; setting 2 is missing there and gets its default, which is on.
    EXPECT_FALSE(hub->SettingData.At(SETTING_TYPE::MUSIC));
    EXPECT_TRUE(hub->SettingData.At(SETTING_TYPE::VIBRATION));
    // The file does not mention this record. It is opened at load for a player with a rebuild
    // level of 1, whereas in a new game it is closed.
    EXPECT_TRUE(hub->WestWorldData->IsOpen);
    // The boost ended 10 s before the present, so the 500 left in its countdown is stale and must
    // not bring it back.
    EXPECT_FALSE(hub->MoneyUpData->IsMoneyUp());
    EXPECT_FALSE(hub->GameData->IsNoAd());
    EXPECT_FALSE(hub->GuideData->GuideSteps.At(GUIDE_STEP::STEP_0)) << "welcomed, but left before hiring anyone";

    // With one worker hired, the same finished step is believed and stays finished.
    LaunchFrom(R"({"GUIDE_DATA": {"GuideSteps": {"0": true}}, "TRAINING": {"CollectionHireCount": 1}})");
    EXPECT_TRUE(hub->GuideData->GuideSteps.At(GUIDE_STEP::STEP_0));
}

TEST_F(SaveHubTest, TheTwoMapsKeepTheirOwnRecordsUntilDaruDirevIsCleared) {
    LaunchFrom(R"({"COIN_BALANCE": {"Amount": 5000}})");
    // Keeps hold of the main map's record, as an actor does that outlives the change of scene.
    const auto mainCoins = hub->CoinBalance;
    Travel(true);
    EXPECT_EQ(hub->CoinBalance->Amount, 200);
    // Daru Direv has starting values of its own: 200 coins as on the main map, but three workers.
    EXPECT_EQ(hub->Training->CollectionHireCount, 3);
    hub->CoinBalance->Amount = 31;
    // Diamonds belong to both maps and travel along, while each map keeps its own coins: 5000 on
    // one and 31 on the other.
    hub->DiamondBalance->Amount = 7;
    mainCoins->Amount = 1;  // an actor of the old scene
    hub->Save();
    // The save now holds the main map's 41 records and 17 of Daru Direv's beside them. Clearing
    // that map brings the number back to 41.
    EXPECT_EQ(OnDisk().AsObject().size(), 41u + 17);
    EXPECT_EQ(OnDisk().At("ES3_CACHE_WEST_WORLD_VEHICLE_DATA").At("VehicleStates").At("0").At("Quantity").AsInt(), 1);
    EXPECT_NE(OnDisk().Find("ES3_CACHE_WEST_WORLD_FESTIVAL_DATA"), nullptr);

    Travel(false);
    // Still 5000, so the 1 written through the old record after the journey did not reach the
    // save.
    EXPECT_EQ(hub->CoinBalance->Amount, 5000);
    EXPECT_EQ(hub->DiamondBalance->Amount, 7);
    Travel(true);
    EXPECT_EQ(hub->CoinBalance->Amount, 31);

    Travel(false);
    hub->ClearWestWorldData();
    hub->Save();
    EXPECT_EQ(OnDisk().AsObject().size(), 41u);
}

TEST_F(SaveHubTest, DamageInDaruDirevIsFoundAtTheStartAndWithoutAPreviousFileStartsOnlyThatMapAfresh) {
    int kept = 0;
    // The first text has the wrong type and the second a number out of range; either one spoils
    // only Daru Direv's training.
    for (const char* damage : {"[]", R"({"CollectionHireCount": 99})"}) {
        const std::string text = fmt::format(
            R"({{"COIN_BALANCE": {{"Amount": 5000}}, "ES3_CACHE_WEST_WORLD_COIN_BALANCE": {{"Amount": 9}}, "ES3_CACHE_WEST_WORLD_TRAINING": {}}})",
            damage);
        LaunchFrom(text);
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(StartsWith("Message:LoadError ")));
        Travel(true);
        EXPECT_EQ(Read(".damaged-" + std::to_string(++kept)), text);
        // The 9 coins are sound in themselves, but the map starts afresh as a whole, so it has the
        // starting 200.
        EXPECT_EQ(hub->CoinBalance->Amount, 200);
        EXPECT_EQ(hub->Training->CollectionHireCount, 3);
        Travel(false);
        EXPECT_EQ(hub->CoinBalance->Amount, 5000);
        Travel(true);
        // The damage was reported at the launch; travelling there and back must not report it
        // again.
        EXPECT_THAT(reports, IsEmpty());
        // The saves made on the way left a previous file. With it in place, the next round would
        // fall back on that file instead of clearing one map.
        std::filesystem::remove(file.string() + ".previous");
    }
}

// A grant asks for its save at the end of its frame and is written then, whole, whatever was written before in the
// frame; a page that it closes on its way writes nothing of it before that.
TEST_F(SaveHubTest, AGrantIsWrittenWholeAtTheEndOfItsFrameWhateverWasWrittenBeforeIt) {
    Launch();
    int saves = 0;
    hub->saved.Subscribe(scene, [&] { ++saves; });
    hub->SaveByTheFrameEnd();
    hub->DiamondBalance->IncrAmount(50);
    // A grant is waiting for the end of the frame, so this call writes nothing and the count stays
    // at 0.
    hub->SaveBetweenGrants();
    EXPECT_EQ(saves, 0);
    // An outright save writes at once but does not use up the waiting request, so the end of the
    // frame writes again, now with the 600 added: 2000 + 600 = 2600.
    hub->Save();
    hub->SmallTownBalance->IncrAmount(600);
    hub->EndFrame();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(OnDisk().At("SMALL_TOWN_BALANCE").At("Amount").AsInt(), 2600);

    hub->EndFrame();
    EXPECT_EQ(saves, 2) << "a frame that asked for nothing writes nothing";
    hub->SaveBetweenGrants();
    EXPECT_EQ(saves, 3) << "with no grant in the frame, a page's save is written at once";
}

TEST_F(SaveHubTest, NothingCountsAsSavedDuringAMoveOrWhenTheDiskRefuses) {
    Launch();
    int saves = 0;
    hub->saved.Subscribe(scene, [&] { ++saves; });
    // During a move between scenes a save is skipped without a report, and nobody is told that one
    // was made.
    place.isLoadingScene = true;
    hub->Save();
    EXPECT_EQ(Read(), "(absent)");

    place.isLoadingScene = false;
    // This works only on an empty folder, so it also relies on the skipped save having left
    // nothing behind.
    std::filesystem::remove(folder.Path());
    std::ofstream(folder.Path()) << "a file where the folder was";
    hub->Save();
    // The report carries the records that could not be written, which is why a key of the save is
    // found in it.
    EXPECT_THAT(reports, ElementsAre(AllOf(StartsWith("Message:SaveError "), HasSubstr("COIN_BALANCE"))));
    EXPECT_EQ(saves, 0);

    std::filesystem::remove(folder.Path());
    std::filesystem::create_directory(folder.Path());
    hub->Save();
    EXPECT_EQ(saves, 1);
}

TEST_F(SaveHubTest, EachCauseOfAFailedSaveIsToldOnceAndEverySavePointTriesAgain) {
    namespace fs = std::filesystem;
    Launch();
    hub->Save();
    std::vector<std::string> told;
    hub->saveFailedSE.Subscribe(scene, [&](const std::string& key) { told.push_back(key); });
    // A folder that is not empty takes the save's own name, so no file can be put there.
    const auto folderInTheWay = [&] {
        fs::remove(file);
        fs::create_directories(file / "in the way");
    };
    const auto fileForFolder = [&] {
        fs::remove_all(folder.Path());
        std::ofstream(folder.Path()) << "a file where the folder was";
    };
    const auto mended = [&] {
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
    };
    // The steps run in this order on one hub, as each expectation depends on what failed before
    // it. The last one gives the same text key as the step before, yet it is told, because the
    // cause is another.
    const struct {
        const char* what;
        std::function<void()> change;
        bool fails;
        std::vector<std::string> told;
    } steps[] = {
        {"a folder stands where the file goes", folderInTheWay, true, {"save_failed"}},
        {"the same, at the next save point", [] {}, true, {}},
        {"mended", mended, false, {}},
        {"the same cause after a save that worked", folderInTheWay, true, {"save_failed"}},
        {"another cause", fileForFolder, true, {"save_failed"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        hub->Save();
        EXPECT_EQ(std::exchange(told, {}), step.told);
        // The failure stays readable even when the player is not told again, and a save that works
        // clears it.
        EXPECT_EQ(hub->LastSaveFailure().has_value(), step.fails);
    }
}

TEST_F(SaveHubTest, AFullDiskAndAReadOnlyFolderAreToldInTheirOwnWords) {
    // Mounting needs rights that many machines don't give a test, so the test is skipped there and
    // not failed.
    if (::mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=256k") != 0) {
        GTEST_SKIP() << "this machine lets no test mount a small disk of its own";
    }
    // A shared_ptr runs its deleter even for a null pointer. This takes the mount away on each way
    // out, including a failed ASSERT, and before the fixture removes the folder.
    const std::shared_ptr<void> unmount(nullptr, [&](void*) { ::umount2(folder.Path().c_str(), MNT_DETACH); });
    Launch();
    hub->Save();
    std::vector<std::string> told;
    hub->saveFailedSE.Subscribe(scene, [&](const std::string& key) { told.push_back(key); });

    {
        std::ofstream filler(folder.Path() / "filler");
        // The flush makes each write reach the disk, so the loop stops when the room runs out and
        // not at some later close.
        while (filler << std::string(4096, 'x') << std::flush) {
        }
    }
    hub->Save();
    // The block above has closed the filler by now; a remount to read-only is refused while a file
    // is still open for writing.
    ASSERT_EQ(::mount(nullptr, folder.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    hub->Save();
    // Two saves with two different causes give two notices, each with its own text.
    EXPECT_THAT(told, ElementsAre("save_failed_no_room", "save_failed_locked"));
}

TEST_F(SaveHubTest, ASaveLargerThanTheGameReadsIsNeverWrittenAndTheLastGoodOneStays) {
    std::vector<std::string> told;
    LaunchFrom(R"({"COIN_BALANCE": {"Amount": 2.5e30}, "PLAYERS_OWN": ""})");
    hub->Save();
    // Unknown keys are kept, so this one pads the save to the very bytes that the game reads.
    Json atTheBound = OnDisk();
    // The file on the disk has this text empty, so the room left up to the limit is just the
    // length to fill in. A file of exactly the limit must still load and save.
    atTheBound.Set("PLAYERS_OWN", std::string(kLargestReadableFile - Read().size(), 'x'));
    LaunchFrom(atTheBound.Dump());
    hub->saveFailedSE.Subscribe(scene, [&](const std::string& key) { told.push_back(key); });
    hub->Save();
    EXPECT_EQ(Read().size(), kLargestReadableFile);
    EXPECT_THAT(told, IsEmpty());

    hub->DiamondBalance->Amount = 150;  // two more bytes than a 0
    // Both attempts fail for the same cause: the player is told once, while each attempt makes its
    // own report.
    hub->Save();
    hub->Save();
    EXPECT_THAT(told, ElementsAre("save_failed_too_large"));
    EXPECT_EQ(Read().size(), kLargestReadableFile);
    Launch();
    // Two save errors and no load error, so the file left on the disk was read without complaint.
    // It holds the coins and still 0 diamonds, as the 150 never got there.
    EXPECT_THAT(reports, ElementsAre(StartsWith("Message:SaveError "), StartsWith("Message:SaveError ")));
    EXPECT_EQ(hub->CoinBalance->Amount, 2.5e30);
    EXPECT_EQ(hub->DiamondBalance->Amount, 0);
}

// Follows a failed save through the whole game: the notice appears, is confirmed, and stays away
// at the next failure of the same cause. The folder is never cleared, so the run ends with its
// progress unsaved.
TEST(FailedSaveTest, IsToldOnScreenOnceAndFailsTheRunThatEndsWithIt) {
    playtest::Driver driver;
    driver.Run("until started \n pause \n resume");
    const std::filesystem::path file = driver.session.DataPath() / "MERRODALE";
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");
    driver.Run(R"(pause
                  resume
                  until text "could not be kept"
                  tap Confirm
                  wait 1
                  pause
                  resume
                  wait 1
                  expect no-text "could not be kept")");

    std::istringstream rest("wait 1");
    std::ostringstream answers;
    std::ostringstream complaints;
    // The script itself only waits and has nothing in it that fails; the unsaved progress at its
    // end is what makes the run fail.
    EXPECT_FALSE(driver.RunScript(rest, answers, complaints));
    EXPECT_THAT(complaints.str(), HasSubstr("could not be saved at the end"));
}

TEST(SetAsideSaveTest, IsToldOnScreenOverTheStartAndTheTutorialOnce) {
    const TemporaryFolder folder;
    // The repeated key makes this file damage, and no previous one stands beside it, so a new game
    // begins.
    std::ofstream(folder.Path() / "MERRODALE") << R"({"GAME_DATA": {"RebuildLevel": 2, "RebuildLevel": 0}})";
    playtest::Driver driver({.dataFolder = folder.Path()});
    // The load error is expected here and has to be allowed by its text.
    driver.session.AllowErrors("comes twice");
    driver.Run(R"(until text "a new game has begun"
                  tap Confirm
                  wait 1
                  expect no-text "could not be read"
                  restart
                  until started
                  wait 3
                  expect no-text "could not be read")");
}

// Starts from a factory with progress in several records and checks them on both sides of the
// line: what a rebuild starts again, and what stays with the player.
TEST_F(SaveHubTest, ARebuildResetsTheFactoryAndKeepsThePlayersOwnThings) {
    LaunchFrom(
        R"({"GAME_DATA": {"RebuildLevel": 1}, "COIN_BALANCE": {"Amount": 1e12}, "HIRE_CARD_BALANCE": {"Amount": 60},
        "TRAINING": {"CollectionHireCount": 9, "CollectionToolLevel": 5}, "MANAGER_DATA": {"ManagerStates": {"0": {"Level": 4}}},
        "MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}}}})");
    hub->ResetUserData();
    // Read without a save in between, so the reset has to write its result itself.
    const Json save = OnDisk();
    EXPECT_LT(hub->CoinBalance->Amount, 1e12);
    // Compares the whole record: nine workers become one, and the tool level of 5 is back at its
    // default.
    EXPECT_EQ(save.At("TRAINING"), ToJson(Training{.CollectionHireCount = 1}));
    EXPECT_FALSE(save.At("MACHINE_DATA").At("MachineStates").At("2").At("IsBuilt").AsBool());
    EXPECT_EQ(save.At("ZONE_STORE_DATA").At("ZoneWeedStoreStates").At("5").At("CurrentCapacity").At("Amount").AsInt(),
              3);
    EXPECT_EQ(save.At("VEHICLE_DATA").At("VehicleStates").At("0").At("Quantity").AsInt(), 1);
    // The manager's level and the hire cards are the player's own, so they keep the values that
    // were loaded.
    EXPECT_EQ(save.At("MANAGER_DATA").At("ManagerStates").At("0").At("Level").AsInt(), 4);
    EXPECT_EQ(hub->HireCardBalance->Amount, 60);
}

}  // namespace
}  // namespace merrodale
