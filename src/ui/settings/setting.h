#pragma once

#include <string>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class OrvaneAppInteraction;
class Platform;
struct AppSettings;
struct DebugBuild;

/// The settings page's links. Its switches are SettingItems.
class Setting : public Component {
public:
    Setting(Platform& platform, const AppSettings& settings, const DebugBuild& debugBuild,
            const OrvaneAppInteraction& app, UIShowSE& uiShowSE, Channel<std::string>& noticeSE);

    void OnCreate() override;
    /// Opens the maker's policy in the browser; without an address, says what the game itself keeps.
    void OnPrivacyPolicy() const;
    void OnAppRate() const;
    void OnOpenGameDoc() const;

    /// For developers.
    Node* test = nullptr;
    /// For Apple's stores, which do not restore purchases unasked.
    Node* restore = nullptr;

private:
    Platform& platform;
    const AppSettings& settings;
    const DebugBuild& debugBuild;
    const OrvaneAppInteraction& app;
    UIShowSE& uiShowSE;
    Channel<std::string>& noticeSE;
};

}  // namespace merrodale
