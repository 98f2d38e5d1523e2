/*
 * Presses the buttons of the developer screens in a running game and checks what comes of it:
 * native calls, requests to a loopback backend, toasts, log text and changed records. The SDK
 * tests share a fixture that opens their tab first and reads the events of one press at a time.
 * The other tests start a game of their own, one with debug on and one without, because the
 * screens open only in a debug build.
 */
#include "services/developer/developer_screens.h"

#include "engine/scene/scene_manager.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/pass/pass_data.h"
#include "progression/tutorial/guide_data.h"
#include "services/backend_fixture.h"
#include "services/controllers/ad_reward_controller.h"
#include "services/controllers/fly_coin_controller.h"
#include "services/developer/game_test.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SdkScreen : public BackendFixture {
protected:
    SdkScreen() { OpenSdkTest(); }

    // Kept apart from the constructor because a test that launches the game again has to open the
    // screens again.
    void OpenSdkTest() {
        OpenDeveloperScreens(GetEngine());
        driver->Run("until tappable TabSDKTest \n tap TabSDKTest");
    }

    Engine& GetEngine() { return driver->session.GetEngine(); }

    // The native calls that come of a tap.
    std::string Tap(const std::string& button) {
        // The first "events" takes away what earlier steps left, so the last one lists this press
        // alone. The wait leaves time for answers that come a frame later.
        return driver->Run("events \n tap " + button + "\n wait 0.2 \n events").Dump();
    }
};

TEST_F(SdkScreen, EveryButtonMakesItsCall) {
    // Opening the screen makes this call by itself. It has to be read before the first Tap, which
    // would discard it.
    EXPECT_THAT(driver->Run("events").Dump(), HasSubstr(R"("loadTokens","args":[true])"));
    // FaceBookLogin goes on to bind the account, which needs somebody logged in and a reply from
    // the server.
    LogIn();
    server.AnswerWith(200, kLoginReply);
    // The order matters: FaceBookIsValid is pressed before and after FaceBookLogin and has to
    // change from False to True, and the logout comes last of these.
    const std::pair<const char*, const char*> buttons[] = {
        {"ShowRewarded", R"("gameShowRewardVideoAd","args":["{\"channel\":\"test\"}"])"},
        {"ShowInterstitialAd", "成功"},
        {"ShowInterstitialAdWithCallback", "test with callback"},
        {"ShowBanner", "gameToggleBanner"},
        {"ShowMrec", "gameToggleMrec"},
        {"ShowNative", "gameToggleNativeAd"},
        {"FaceBookIsValid", "authValid:False"},
        {"FaceBookLogin", R"("gameAuthLogin","args":["{\"authType\":\"facebook\"}"])"},
        {"FaceBookIsValid", "authValid:True"},
        {"FaceBookLogout", "gameAuthLogout"},
        {"GameNotificationState", "gameNotificationState"},
        {"GameOpenNotification", "gameOpenNotification"},
        {"GameVerWithAmplitude", "2000"},
        {"GameVerWithAmplitudeRepeat", "5000"},
        {"GameVerWithAmplitudeCancel", "gameVibratorAmplitude"},
        {"ShowToast", "Merrodale engine"},
        {"BranchPurchasEventTest", "EUR"},
        {"GameEventTest", R"("gameCompleteLevel","args":[10,true,""])"},
        {"GameZendeskTest", "900001272963"},
        {"GameAntiAddictionTest", "gameAntiAddiction"},
        {"CreateWallet", "createWallet"},
        {"ImportWallet", "importWallet"},
        {"OpenWallet", "openWallet"},
        {"OpenFileBrowser", "openFileBrowser"},
    };
    for (const auto& [button, call] : buttons) {
        EXPECT_THAT(Tap(button), HasSubstr(call)) << button;
    }
    driver->Run("expect text Read \n tap OpenTosUrl \n tap OpenPrivacyUrl");
    EXPECT_THAT(driver->session.platform.openedUrls,
                ElementsAre("https://example.org/terms", "https://example.org/privacy"));

    Tap("OpenFileBrowser");
    // An empty list, text that is not JSON, a file that does not exist and a folder. Nothing is
    // expected of them except that the run gets through the wait in which they are handled.
    for (const char* answer : {"[]", "garbage", R"([{"path": "/no/such/file"}])", R"([{"path": "/"}])"}) {
        driver->session.host.Send({"FileBrowserSystem", "NativeFileSelect", answer});
    }
    driver->Run("wait 0.1");
}

TEST_F(SdkScreen, LoginsAreBoundByTheirOwnKind) {
    server.AnswerWith(200, kLoginReply);
    for (const char* button : {"DeviceLogin", "DeviceBindFacebook", "LoginFacebook"}) {
        Tap(button);
    }
    // Sent as if the platform had answered a login. The unreadable one must lead to no request, so
    // only the apple one appears in the list below.
    for (const char* result : {"unreadable", R"({"authType": "apple", "token": "a-SECRET"})"}) {
        driver->session.host.Send({"OrvaneSystem", "NativeAuthLogin", result});
    }
    driver->Run("wait 0.2");

    std::vector<std::string> sent;
    for (const LoopbackServer::Request& request : server.Requests()) {
        sent.push_back(request.target.substr(0, request.target.find('?')) + ' ' + request.body);
    }
    // DeviceBindFacebook binds account 77, while the real logins bind the account from the login
    // reply. That id is 2 to the 53rd plus 1; a double would round it to 9007199254740992, so the
    // path also shows that no digit was lost.
    EXPECT_THAT(sent, ElementsAre("/tokens/device ", "/users/77/bind_facebook fb_token=access-SECRET-4",
                                  "/users/9007199254740993/bind_facebook fb_token=stand-in-token",
                                  "/users/9007199254740993/bind_apple apple_token=a-SECRET"));
    // Shows that replies are logged at all; without it an empty log would pass the next check.
    EXPECT_THAT(log, HasSubstr("response {"));
    EXPECT_THAT(log, testing::Not(HasSubstr("SECRET")));
}

TEST_F(SdkScreen, BackendButtonsThatCannotSendSayWhy) {
    using Adjust = std::function<void(BackendSettings&)>;
    const Adjust asSet;
    const Adjust noAddress = [](BackendSettings& backend) { backend.debug.mainAddress.clear(); };
    struct Case {
        bool loggedIn;
        Adjust settings;
        const char* button;
        const char* toast;
    };
    const Case cases[] = {
        {false, noAddress, "DeviceLogin", "No backend address is set in the settings"},
        {false, [](BackendSettings& backend) { backend.debug.password.clear(); }, "DeviceLogin",
         "No backend user and password are set in the settings"},
        {false, noAddress, "DeviceBindFacebook", "No backend address is set in the settings"},
        {false, [](BackendSettings& backend) { backend.testUserId = 0; }, "DeviceBindFacebook",
         "No test user id and access token are set in the settings"},
        {false, asSet, "DeviceBindFacebook", "Nobody is logged in to the backend"},
        // The host answers a social login a frame later; the bind is what cannot be made.
        {false, asSet, "LoginFacebook", "Nobody is logged in to the backend, so there is no account to bind"},
        {false, asSet, "FaceBookLogin", "Nobody is logged in to the backend, so there is no account to bind"},
        {true, noAddress, "LoginFacebook", "No backend address is set in the settings"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button + std::string(": ") + test.toast);
        // The first launch has working settings, so that LogIn can succeed; the second applies the
        // row's change. The last row needs both, a login already made and then no address.
        Launch(server.Address());
        Api().Reset();
        if (test.loggedIn) LogIn();
        Launch(server.Address(), test.settings);
        OpenSdkTest();
        // Counted after the setup, so that the requests of LogIn are not taken for the button's.
        const size_t sent = server.Requests().size();
        errors.clear();
        log.clear();

        EXPECT_THAT(Tap(test.button), HasSubstr(std::string(R"("makeText","args":[")") + test.toast + '"'));
        EXPECT_EQ(server.Requests().size(), sent);
        EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_THAT(log, testing::Not(HasSubstr("Unhandled")));
    }
}

TEST_F(SdkScreen, RepliesThatCannotBeStoredAreShown) {
    driver->Run("allow-errors \"The backend's reply is no login record\" \n allow-errors \"is no user record\"");
    server.AnswerWith(200, "not a record");
    EXPECT_THAT(Tap("DeviceLogin"), HasSubstr(R"("makeText","args":["The backend's reply is no login record")"));
    LogIn();
    // Valid JSON this time, but not an object. The token checked at the end shows that such a
    // reply does not overwrite the stored login.
    server.AnswerWith(200, "[]");
    for (const char* button : {"DeviceBindFacebook", "LoginFacebook"}) {
        EXPECT_THAT(Tap(button), HasSubstr(R"(is no user record","LENGTH_LONG"])")) << button;
    }
    EXPECT_THAT(log, testing::Not(HasSubstr("Unhandled")));
    EXPECT_EQ(Users().SelfInfo()->token, kToken);
}

TEST_F(SdkScreen, RepliesThatOutliveTheScreenAreHarmless) {
    // The delay keeps the login reply back until the screen has been closed. The held advert does
    // the same for the advert's answer.
    server.Handle([](const LoopbackServer::Request&) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return LoopbackServer::Reply{200, kLoginReply};
    });
    driver->Run("host advert hold \n tap ShowInterstitialAd \n tap DeviceLogin \n tap Developer/Panel/Header/Close");
    EXPECT_FALSE(GetEngine().Scenes().FindScene(kDeveloperScene));
    EXPECT_FALSE(Users().SelfInfo());
    driver->Run("host advert complete \n wait 3");
    // The login is stored although the screen that asked for it is gone.
    EXPECT_TRUE(Users().SelfInfo());
}

TEST_F(SdkScreen, FlyingCoinsAddUpAndAreUsedAgain) {
    std::vector<int> counts;
    Users().coinChanged.Subscribe(Users(), [&](int count) { counts.push_back(count); });
    driver->Run("tap FlyCoin \n wait 1.5");
    // Ten coins arrive in six landings: five add 1 each and the last adds the remaining 5.
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 5, 10));

    auto& coins = *FlyCoinController::Instance(GetEngine());
    Node& target = GetEngine().Root().Require("CoinCount");
    // None, seven and two more: 10 + 0 + 7 + 2 = 19, whatever the number of coins in the air. The
    // child count must stay at six, which shows that earlier coins are flown again.
    coins.FlyCoin({}, target, 0);
    coins.FlyCoin({}, target, 7, 0);
    coins.FlyCoin({}, target, 2);
    driver->Run("wait 1.5");
    EXPECT_EQ(Users().GetCoin(), 19);
    EXPECT_EQ(coins.GetNode().ChildCount(), 6);
    EXPECT_EQ(target.LocalScale(), Vec3(1));
}

TEST_F(SdkScreen, TheMultiplierPaysOnceForWhereItStopped) {
    // Half way through its first sweep the indicator is in the middle.
    driver->Run("tap Multiplier \n wait 0.7 \n tap Multiply \n expect text +50 \n tap Multiply \n wait 3");
    // The second press of Multiply, made while the first is being paid, adds nothing.
    EXPECT_EQ(Users().GetCoin(), 50);

    driver->Run("tap Multiplier \n wait 2.5");
    // Continue is held back at first, and tapping it too early fails the script. Once it can be
    // tapped it pays 10, which takes 50 to 60.
    EXPECT_THROW(driver->Run("tap Continue"), playtest::Failure);
    driver->Run("until tappable Continue 1 \n tap Continue \n wait 2");
    EXPECT_EQ(Users().GetCoin(), 60);

    // Values on the edges: 77 still belongs to segment 3 and 78 to segment 4, while 321 on either
    // side is off the scale and gives 0. One entry has to name std::pair, because the list's type
    // is deduced from it.
    for (const auto& [x, segment] : {std::pair(-321, 0), {-275, 1}, {-87, 2}, {77, 3}, {78, 4}, {320, 6}, {321, 0}}) {
        EXPECT_EQ(AdRewardController::SegmentAt(x), segment) << x;
    }
}

TEST(DeveloperScreens, CheatsReachTheRulesAndStayWithinWhatTheSaveHolds) {
    playtest::Driver driver({.debug = true});
    driver.Run("until started");
    Game& game = driver.session.GetGame();
    auto& storage = game.GetRules().Get<StorageDataSo>();
    std::vector<std::string> counted;
    game.GetChannels().taskIncrSE.Subscribe(game.GetEngine().Root(),
                                            [&](const TaskIncrSEArg& task) { counted.push_back(task.TaskType); });
    // Still finite, but close enough to the limit that the cheat would pass it. The balance must
    // stop at the largest double and not become infinite.
    storage.DiamondBalance->Amount = 1e308;
    storage.PassData->AllWeedSeedCount = 9000;
    ZoneStoreStateObject& workshop = storage.ZoneStoreData->At(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED);
    // A small capacity, which OnWeedProductIncr must leave as it is.
    workshop.ResetMaxCapacity(4);
    OpenDeveloperScreens(game.GetEngine());
    driver.Run(R"(until tappable OnIncrDiamondBalance
                  tap OnIncrDiamondBalance
                  tap ChangeWestWorldStartDay
                  tap TabGameTestSetting
                  tap OnTaskIncrNormalOrder
                  tap OnWeedProductIncr
                  tap ClearPass
                  expect PASS_TASK_SYSTEM_DATA/IsStartPass == true
                  expect PASS_TASK_SYSTEM_DATA/AllWeedSeedCount < 9000
                  tap OnCompleteGuide
                  expect GUIDE_DATA/CanGuideFestival4 == true)");
    EXPECT_EQ(storage.DiamondBalance->Amount, std::numeric_limits<double>::max());
    EXPECT_EQ(game.GetRules().Get<WestWorldStart>().WEST_WORLD_START(), LocalTime(2023, 6, 27));
    EXPECT_THAT(counted, testing::Contains("complete_order"));
    EXPECT_EQ(workshop.Capacity(), 4);
    EXPECT_EQ(std::ranges::count_if(storage.GuideData->GuideSteps, [](const auto& step) { return !step.second; }), 12);
}

TEST(DeveloperScreens, DoNotExistOrActOutsideADebugBuild) {
    playtest::Driver driver;
    driver.Run("until started");
    Game& game = driver.session.GetGame();
    OpenDeveloperScreens(game.GetEngine());
    driver.Run("wait 1");
    EXPECT_FALSE(game.GetEngine().Scenes().FindScene(kDeveloperScene));

    // No scene can be opened here, so the panel is built by hand on the game's own DebugBuild. Its
    // methods are then called directly, to show that they refuse by themselves and not just
    // because the buttons are out of reach.
    WestWorldStart start;
    auto& panel = game.GetEngine().Root().AddChild().Add<GameTest>(game.GetRules().Get<DebugBuild>(),
                                                                   game.GetRules().Get<StorageDataSo>(), start,
                                                                   game.GetChannels().balanceUpdatedSE);
    panel.OnIncrDiamondBalance();
    panel.ChangeWestWorldStartDay();
    EXPECT_FALSE(panel.IsEnabled());
    EXPECT_EQ(start.WEST_WORLD_START().Day(), 28);
    driver.Run("expect DIAMOND_BALANCE/Amount == 0");
}

}  // namespace
}  // namespace merrodale
