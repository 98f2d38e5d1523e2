/*
 * Runs the whole game through a scripted driver and checks what happens around its start: the
 * screens and analytics events up to the menu, when the save is written, and what the regular tick
 * does. The fixture owns the driver and gives tests direct access to the game's rules, so they can
 * change state between two scripts and see what survives a restart or a crash. One plain test
 * needs no game and covers how a graphics name marks a weak device.
 */
#include <gmock/gmock.h>

#include "engine/storage/durable_file.h"
#include "factory/income/offline_so.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/flow/app_service.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/festival_data.h"
#include "playtest/driver.h"
#include "scenes/game.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class StartUp : public testing::Test {
protected:
    template <class T>
    T& Rule() {
        // Asks the session for its game on every call, so a rule fetched after a scripted restart
        // belongs to the game of that moment. Do not keep the reference across a restart or a
        // crash.
        return driver.session.GetGame().GetRules().Get<T>();
    }

    /// The analytics events since the last call.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> names;
        // The exchange leaves an empty list behind, which is what makes the next call start from
        // here. Native calls other than gameLogEvent are dropped with it.
        for (const NativeCall& call : std::exchange(driver.session.calls, {})) {
            if (call.method == "gameLogEvent") names.push_back(call.args[0].AsString());
        }
        return names;
    }

    std::optional<std::string> SaveText() const { return ReadFileIfPresent(driver.session.DataPath() / "MERRODALE"); }

    playtest::Driver driver;
};

TEST_F(StartUp, GoesFromTheSplashThroughTheBarToTheMenu) {
    // The splash is checked at 0.02 seconds and the loading bar at 0.05. After the restart below,
    // the same 0.02 seconds must show no splash text.
    driver.Run(R"(wait 0.02
                  expect text "Getting your first field ready"
                  wait 0.03
                  expect text "Loading"
                  until started
                  until page Menu
                  expect no-text "Loading")");
    std::vector<std::string> events = TakeEvents();
    // The list below is compared exactly and in order, so the vehicle events are taken out first.
    std::erase_if(events, [](const std::string& name) { return name.starts_with("vehicle_"); });
    EXPECT_THAT(events, ElementsAre("game_initialize", "scene_persistence_start", "ui_page_Menu_show", "guide_STEP_0"));
    EXPECT_EQ(driver.session.platform.targetFrameRate, 60);

    driver.Run(R"(restart
                  wait 0.02
                  expect no-text "Getting your first field ready"
                  until started)");
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"Open_game2"}));
}

TEST_F(StartUp, SavesOnPauseAndQuitButNeverByTheClock) {
    driver.Run("until started \n wait 30");
    EXPECT_FALSE(SaveText());
    driver.Run("pause");
    EXPECT_EQ(Json::Parse(SaveText().value()).AsObject().size(), 41u);

    // The 7 is set after the pause has written the save and is lost in the crash, so the balance
    // is back at 0. The 8 survives because an ordinary restart does save.
    Rule<StorageDataSo>().DiamondBalance->Amount = 7;
    driver.Run("crash \n until started \n expect DIAMOND_BALANCE/Amount == 0");
    Rule<StorageDataSo>().DiamondBalance->Amount = 8;
    driver.Run("restart 3600 \n until started \n expect DIAMOND_BALANCE/Amount == 8");
    EXPECT_NEAR(Rule<OfflineSo>().OfflineDuration, 3600, 35);
}

TEST_F(StartUp, DuringAMoveTheTickOnlyStampsTheClock) {
    driver.Run("until started");
    Game& game = driver.session.GetGame();
    int ticks = 0;
    game.GetChannels().intervalVoidSo.Subscribe(game.GetEngine().Root(), [&ticks] { ++ticks; });
    driver.Run("wait 10");
    // Ten ticks in ten seconds, one a second. The same wait with the loading flag set must leave
    // the count at 10 while the saved timestamp still follows the clock.
    EXPECT_EQ(ticks, 10);

    Rule<SceneState>().isLoadingScene = true;
    driver.Run("wait 10");
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(driver.Run("get GAME_TIME/latestTimestamp").AsDouble(), driver.session.clock.Now(), 1);
}

TEST_F(StartUp, TheTickEndsAVipOfferThatNobodyAcceptedAndMarksALateBuild) {
    driver.Run("until started");
    auto& orders = Rule<StorageDataSo>().FestivalData->FestivalContentOrderObjects;
    // The first order is not accepted, the second is, and both run out in 5 seconds. After 3
    // seconds nothing may have changed; after 6 the first stops being a VIP order, while the
    // second stays one and is marked as past its limit.
    for (const bool isAccepted : {false, true}) {
        const auto order = orders.emplace_back(std::make_shared<FestivalContentOrderObject>());
        order->IsVip = true;
        order->IsAccepted = isAccepted;
        order->VipWaitEndTimestamp = order->VipBuildLimitEndTimestamp = driver.session.clock.Now() + 5;
        order->VipWaitCountDown = order->VipBuildLimitCountDown = 5;
    }
    driver.Run("wait 3");
    EXPECT_TRUE(orders[0]->IsVip && !orders[1]->IsVipLimitEnd);
    driver.Run("wait 3");
    EXPECT_FALSE(orders[0]->IsVip);
    EXPECT_TRUE(orders[1]->IsVip && orders[1]->IsVipLimitEnd);
}

TEST(AppService, OnlyAnOldAdrenoOnAndroidIsLowEnd) {
    // A name without a model number is not low end, and neither is one whose number is too large
    // for a 64-bit integer, so parsing it must not throw or wrap round.
    const std::pair<const char*, bool> cases[] = {
        {"Adreno (TM) 505", true}, {"Adreno 618", false}, {"Mali-G72", false},
        {"Adreno 430 (2)", false}, {"Adreno", false},     {"Adreno 99999999999999999999999", false},
    };
    for (const auto& [name, isLowEnd] : cases) {
        EXPECT_EQ(AppService::IsLowEndDevice({.isAndroid = true, .graphicsName = name}), isLowEnd) << name;
    }
    EXPECT_FALSE(AppService::IsLowEndDevice({.graphicsName = "Adreno 505"}));
}

}  // namespace
}  // namespace merrodale
