/*
 * Passes the taps of the settings page on to the platform, the app interaction or the page and
 * notice channels, and decides on creation which optional buttons are visible.
 */
#include "ui/settings/setting.h"

#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "infrastructure/config/app_settings.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/native/orvane_app_interaction.h"

namespace merrodale {

Setting::Setting(Platform& platform, const AppSettings& settings, const DebugBuild& debugBuild,
                 const OrvaneAppInteraction& app, UIShowSE& uiShowSE, Channel<std::string>& noticeSE)
    : platform(platform),
      settings(settings),
      debugBuild(debugBuild),
      app(app),
      uiShowSE(uiShowSE),
      noticeSE(noticeSE) {}

// Both nodes must be assigned by now, since they are used without a null check.
void Setting::OnCreate() {
    test->SetActive(debugBuild.isOn);
    restore->SetActive(platform.Device().isApple);
}

void Setting::OnPrivacyPolicy() const {
    if (settings.GAME_PRIVACY_URL.empty()) {
        noticeSE.Raise(Translate("setting_privacy_summary"));
    } else if (!platform.OpenUrl(settings.GAME_PRIVACY_URL)) {
        // When the address cannot be opened, the notice shows it, so that the player can still
        // enter it elsewhere.
        noticeSE.Raise(Translate("setting_privacy_address", settings.GAME_PRIVACY_URL));
    }
}

void Setting::OnAppRate() const {
    app.GameOpenAppRate();
}

void Setting::OnOpenGameDoc() const {
    uiShowSE.Raise({UI_TYPE::GameDoc, UI_SHOW_TYPE::ADD_SHOW});
}

}  // namespace merrodale
