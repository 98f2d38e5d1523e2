#pragma once

#include "engine/core/task.h"
#include "services/bridges/file_browser_bridge.h"
#include "services/bridges/file_browser_system.h"
#include "services/bridges/solana_bridge.h"

namespace merrodale {

class ApiResponse;
class OrvaneApi;
class OrvaneAppInteraction;
class OrvaneSystem;
class Platform;
struct AppSettings;

/// The developer's screen with a button for every call of the host and the backend. What comes of a call is in the log;
/// a call to the backend that cannot be made now is not made, and a toast says why.
class SDKTest : public Component {
public:
    SDKTest(NativeHost& host, OrvaneSystem& system, OrvaneAppInteraction& app, OrvaneApi& api, Platform& platform,
            const AppSettings& settings);

    void OnCreate() override;

    void ShowRewarded();
    void ShowInterstitialAd();
    void ShowInterstitialAdWithCallback();
    void ShowBanner();
    void ShowMrec();
    void ShowNative();

    void DeviceLogin();
    void FaceBookLogin();
    void DeviceBindFacebook();
    void FaceBookIsValid();
    void FaceBookLogout();

    void GameNotificationState();
    void GameOpenNotification();
    void GameVerWithAmplitude();
    void GameVerWithAmplitudeRepeat();
    void GameVerWithAmplitudeCancel();
    void ShowToast();

    void OpenTosUrl();
    void OpenPrivacyUrl();
    void BranchPurchasEventTest();
    void GameEventTest();
    void GameZendeskTest();
    void GameAntiAddictionTest();

    void CreateWallet();
    void ImportWallet();
    void OpenWallet();
    void OpenFileBrowser();

private:
    Task<> LogReply(std::string prefix, Task<ApiResponse> sending);
    void OpenUrl(const std::string& address, std::string_view setting) const;
    static void ReadFirstFile(const FileBrowserSystem::Files& files);

    OrvaneSystem& system;
    OrvaneAppInteraction& app;
    OrvaneApi& api;
    Platform& platform;
    const AppSettings& settings;
    SolanaBridge wallet;
    FileBrowserBridge fileBrowser;
};

}  // namespace merrodale
