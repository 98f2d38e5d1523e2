#include "services/developer/sdk_test.h"

#include "engine/platform/platform.h"
#include "engine/storage/durable_file.h"
#include "infrastructure/config/app_settings.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "infrastructure/native/orvane_system.h"
#include "services/backend/orvane_api.h"
#include "services/controllers/backend_problem.h"

namespace merrodale {
namespace {

constexpr char kChannel[] = "test";
constexpr char kFacebook[] = "facebook";
constexpr int kShow = 1;
constexpr int64_t kSupportCategory = 900001272963;

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

SDKTest::SDKTest(NativeHost& host, OrvaneSystem& system, OrvaneAppInteraction& app, OrvaneApi& api, Platform& platform,
                 const AppSettings& settings)
    : system(system), app(app), api(api), platform(platform), settings(settings), wallet(host), fileBrowser(host) {}

void SDKTest::OnCreate() {
    wallet.LoadTokens(true);
}

void SDKTest::ShowRewarded() {
    system.GameShowRewardVideoAd(kChannel,
                                 [](int isSuccess, const std::string&) { LogInfo("OrvaneSystem {}", isSuccess); });
}

void SDKTest::ShowInterstitialAd() {
    // The callback stays with OrvaneSystem after this screen has gone.
    system.GameShowInterstitialVideoAd(kChannel, [screen = Handle(*this)](int isSuccess) {
        if (!screen) return;
        LogInfo("sdktest succ:{}", isSuccess);
        screen->app.GameShowToast(isSuccess == 1 ? "成功" : "失败");
    });
}

void SDKTest::ShowInterstitialAdWithCallback() {
    system.GameShowInterstitialVideoAd("test with callback", [](int isSuccess) {
        LogInfo("ShowInterstitialAdWithCallback, this it callback{}",
                isSuccess == 1 ? "， isSuccess = 1" : ", isSuccess = 0");
    });
}

void SDKTest::ShowBanner() {
    system.ToggleBanner(kShow, kChannel);
}

void SDKTest::ShowMrec() {
    system.ToggleMrec(kShow, kChannel);
}

void SDKTest::ShowNative() {
    system.ToggleNative(kShow, 0, kChannel);
}

void SDKTest::DeviceLogin() {
    if (const std::string problem = api.Unready(true); !problem.empty()) return SayWhyNotSent(app, problem);
    LogReply("response ", api.DeviceLogin());
}

void SDKTest::FaceBookLogin() {
    app.GameAuthLogin({kFacebook});
}

void SDKTest::DeviceBindFacebook() {
    const BackendSettings& backend = settings.backend;
    const bool hasTestAccount = backend.testUserId != 0 && !backend.testAccessToken.empty();
    const std::string problem =
        hasTestAccount ? api.Unready(false) : "No test user id and access token are set in the settings";
    if (!problem.empty()) return SayWhyNotSent(app, problem);
    LogReply("", api.BindFacebook(backend.testUserId, backend.testAccessToken));
}

Task<> SDKTest::LogReply(std::string prefix, Task<ApiResponse> sending) {
    try {
        const ApiResponse reply = co_await sending;
        LogInfo("{}{}", prefix, reply.MaskedBody());
    } catch (const BackendError& error) {
        ShowUnstorableReply(app, error);
    }
}

void SDKTest::FaceBookIsValid() {
    const std::string answer = TrueOrFalse(app.GameCheckAuthValid(kFacebook));
    LogInfo("FaceBookIsValid:{}", answer);
    app.GameShowToast("authValid:" + answer);
}

void SDKTest::FaceBookLogout() {
    app.GameAuthLogout(kFacebook);
}

void SDKTest::GameNotificationState() {
    LogInfo("GameNotificationState:{}", TrueOrFalse(app.GameNotificationState()));
}

void SDKTest::GameOpenNotification() {
    app.GameOpenNotification();
}

void SDKTest::GameVerWithAmplitude() {
    app.GameVibratorAmplitude(VibratorAmplitudeData::BuildNormalData(1000, 2000, -1, false));
}

void SDKTest::GameVerWithAmplitudeRepeat() {
    app.GameVibratorAmplitude({.timings = {1000, 1000, 2000, 1000, 3000, 1000, 4000, 1000, 5000, 1000},
                               .amplitudes = {50, 0, 100, 0, 150, 0, 200, 0, 250, 0},
                               .repeat = 0});
}

void SDKTest::GameVerWithAmplitudeCancel() {
    app.GameVibratorAmplitude(VibratorAmplitudeData::BuildCancelData());
}

void SDKTest::ShowToast() {
    app.GameShowToast(Translate("dev_toast_text", platform.Device().model));
}

void SDKTest::OpenTosUrl() {
    OpenUrl(settings.GAME_TOS_URL, "termsAddress");
}

void SDKTest::OpenPrivacyUrl() {
    OpenUrl(settings.GAME_PRIVACY_URL, "privacyAddress");
}

void SDKTest::OpenUrl(const std::string& address, std::string_view setting) const {
    if (!platform.OpenUrl(address)) LogWarning("The setting {} holds no address that can be opened", setting);
}

void SDKTest::BranchPurchasEventTest() {
    app.GameBranchPurchaseEvent({EnumName(BranchPurchaseDataEvent::PURCHASE), "title", "sku", 1.4, "EUR", 4.4});
}

void SDKTest::GameEventTest() {
    app.GameLogEvent("xxx", "", {EventPlatform::Umeng, EventPlatform::FireBase});
    app.GameCompleteLevel(10, true, "");
}

void SDKTest::GameZendeskTest() {
    app.GameOpenZendesk({kSupportCategory}, std::vector<std::string>{"android", "sdk"});
}

void SDKTest::GameAntiAddictionTest() {
    app.GameOpenAntiAddiction();
}

void SDKTest::CreateWallet() {
    wallet.CreateWallet(true);
}

void SDKTest::ImportWallet() {
    wallet.ImportWallet(true);
}

void SDKTest::OpenWallet() {
    wallet.OpenWallet();
}

void SDKTest::OpenFileBrowser() {
    fileBrowser.OpenFileBrowser(BrowserParam::OfImage());
    if (auto* answers = FileBrowserSystem::Instance(GetEngine())) answers->FileSelectCallback = ReadFirstFile;
}

void SDKTest::ReadFirstFile(const FileBrowserSystem::Files& files) {
    if (!files || files->empty()) return;
    try {
        if (const auto bytes = ReadFileIfPresent(files->front().path)) LogInfo("Read {} bytes", bytes->size());
    } catch (const StorageError& error) {
        LogWarning("{}", error.what());
    }
}

}  // namespace merrodale
