#include "services/developer/sdk_test_layout.h"

#include "engine/platform/platform.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "infrastructure/rules.h"
#include "services/backend/api_response.h"
#include "services/backend/user_manager.h"
#include "services/bridges/solana_system.h"
#include "services/controllers/ad_reward_controller.h"
#include "services/controllers/ad_reward_layout.h"
#include "services/controllers/auth_login_button.h"
#include "services/controllers/fly_coin_controller.h"
#include "services/developer/action_button.h"
#include "services/developer/log_view.h"
#include "services/developer/sdk_test.h"

namespace merrodale {
namespace {

using namespace kit;

constexpr int kLogLines = 5;
constexpr int kTestReward = 10;

Element LoginButton(Rules& rules, AuthType type, std::vector<std::string> permissions) {
    return ActionButton(kBlue, "Login" + EnumName(type)).With([&rules, type, permissions](Node& node) {
        auto& button = node.Add<AuthLoginButton>(rules.Get<OrvaneAppInteraction>(), rules.Get<OrvaneSystem>(),
                                                 rules.Get<OrvaneApi>(), type, permissions);
        button.loginResult.Subscribe(node, [](const ApiResponse& reply) { LogInfo("Bind: {}", reply.Status()); });
    });
}

Element CoinCount(UserManager& users) {
    return PricePill("coin", Label()).Named("CoinCount").With([&users](Node& node) {
        const auto show = [text = node.GetInChildren<Text>()](int count) { text->SetText(std::to_string(count)); };
        show(users.GetCoin());
        users.coinChanged.Subscribe(node, show);
    });
}

/// The account layer's coins, and the two ways to come by them.
Element CoinRow(Node& overlay, UserManager& users) {
    AdRewardController& popup = BuildAdReward(overlay);
    auto& coins = overlay.AddChild("FlyCoins").Add<FlyCoinController>(users, "coin");
    const auto flyFrom = [&coins, &overlay](Vec2 start, int amount) {
        coins.FlyCoin(start, overlay.Require("CoinCount"), amount);
    };
    popup.SetBaseRewardAmount(kTestReward);
    popup.adRewardAction = popup.hideAction = [&popup, flyFrom](int amount) {
        if (!popup.IsLive()) return;  // Continue was tapped while a pick was still blinking.
        flyFrom(popup.StartPosition(), amount);
        popup.SetActive(false);
    };
    return Grid(3, ActionButton(kGold, "FlyCoin").OnTap([flyFrom] {
        flyFrom({0, -600}, kTestReward);
    }),
                ActionButton(kGold, "Multiplier").OnTap([&popup] { popup.SetActive(true); }), CoinCount(users));
}

Element LogLines() {
    const auto line = [](int) { return Label().FontSize(26).Left().Height(34); };
    return Card(kNavy, Each(kLogLines, line)).Named("Log").Gap(0).Padding({24, 16, 24, 28}).With([](Node& node) {
        node.Add<LogView>();
    });
}

}  // namespace

void BuildSdkTest(Node& screen, Node& overlay, Rules& rules) {
    auto& host = rules.Get<NativeHost>();
    overlay.Add<SolanaSystem>(host);
    overlay.Add<FileBrowserSystem>(host);
    auto& test = screen.Add<SDKTest>(host, rules.Get<OrvaneSystem>(), rules.Get<OrvaneAppInteraction>(),
                                     rules.Get<OrvaneApi>(), rules.Get<Platform>(), rules.Get<AppSettings>());
    Build(screen,
          Scroll(Column(
              Section("dev_adverts"),
              Grid(3, ACTION(kPink, test, ShowRewarded), ACTION(kPink, test, ShowInterstitialAd),
                   ACTION(kPink, test, ShowInterstitialAdWithCallback), ACTION(kPink, test, ShowBanner),
                   ACTION(kPink, test, ShowMrec), ACTION(kPink, test, ShowNative)),
              Section("dev_account"),
              Grid(3, ACTION(kBlue, test, DeviceLogin), ACTION(kBlue, test, DeviceBindFacebook),
                   ACTION(kBlue, test, FaceBookLogin), ACTION(kBlue, test, FaceBookIsValid),
                   ACTION(kBlue, test, FaceBookLogout), LoginButton(rules, AuthType::Facebook, {"public_profile"})),
              CoinRow(overlay, rules.Get<UserManager>()), Section("dev_device"),
              Grid(3, ACTION(kTeal, test, GameVerWithAmplitude), ACTION(kTeal, test, GameVerWithAmplitudeRepeat),
                   ACTION(kTeal, test, GameVerWithAmplitudeCancel), ACTION(kTeal, test, GameNotificationState),
                   ACTION(kTeal, test, GameOpenNotification), ACTION(kTeal, test, ShowToast)),
              Section("dev_services"),
              Grid(3, ACTION(kPurple, test, OpenTosUrl), ACTION(kPurple, test, OpenPrivacyUrl),
                   ACTION(kPurple, test, GameZendeskTest), ACTION(kPurple, test, BranchPurchasEventTest),
                   ACTION(kPurple, test, GameEventTest), ACTION(kPurple, test, GameAntiAddictionTest)),
              Section("dev_wallet"),
              Grid(2, ACTION(kOrange, test, CreateWallet), ACTION(kOrange, test, ImportWallet),
                   ACTION(kOrange, test, OpenWallet), ACTION(kOrange, test, OpenFileBrowser)))),
          LogLines());
}

}  // namespace merrodale
