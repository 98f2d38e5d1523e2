/*
 * Keeps the coin count and the three switches in the preferences, and fetches or ends the backend
 * login through the api. Both ways of changing the count meet in SetCoin, which stores it and then
 * tells coinChanged. A login is looked up in what the api has stored before the network is used.
 * Logout works the other way round: the backend first if asked, then the stored login, then the
 * social account.
 */
#include "services/backend/user_manager.h"

#include "engine/core/numbers.h"
#include "engine/storage/preferences.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "services/backend/orvane_api.h"
#include "services/backend/preference_key.h"

namespace merrodale {

UserManager::UserManager(Scheduler& scheduler, Preferences& preferences, OrvaneApi& api, OrvaneAppInteraction& app)
    : Owner(scheduler), preferences(preferences), api(api), app(app) {
    coinChanged.Subscribe(*this, [](int count) { LogDebug("Coin Balance Change : {}", count); });
}

int UserManager::GetCoin() const {
    return preferences.GetInt(PreferenceKey::CoinAmount);
}

void UserManager::AddCoin(int coins) {
    if (coins <= 0) return;
    // The sum is held at the largest int, where a plain + could overflow.
    SetCoin(SaturatingAdd(GetCoin(), coins));
    LogDebug("AddCoin {}", coins);
}

bool UserManager::ConsumeCoin(int coins) {
    if (coins <= 0) return true;
    // With 30 coins, a price of 50 is refused and changes nothing, while a price of 30 passes and
    // leaves 0.
    if (GetCoin() < coins) return false;
    SetCoin(GetCoin() - coins);
    return true;
}

void UserManager::SetCoin(int count) {
    // Stored before it is announced, so a subscriber that calls GetCoin sees the new count.
    preferences.SetInt(PreferenceKey::CoinAmount, count);
    coinChanged.Raise(count);
}

void UserManager::ChangeGameSettings(int music, int sound, int vibration) {
    if (music >= 0) preferences.SetInt(PreferenceKey::GameMusic, music);
    if (sound >= 0) preferences.SetInt(PreferenceKey::GameSound, sound);
    if (vibration >= 0) preferences.SetInt(PreferenceKey::GameVibration, vibration);
}

bool UserManager::IsMusicOn(int defaultValue) const {
    // Only 1 counts as on: a stored 2 reads as off.
    return preferences.GetInt(PreferenceKey::GameMusic, defaultValue) == 1;
}

bool UserManager::IsSoundOn(int defaultValue) const {
    return preferences.GetInt(PreferenceKey::GameSound, defaultValue) == 1;
}

bool UserManager::IsVibrationOn(int defaultValue) const {
    return preferences.GetInt(PreferenceKey::GameVibration, defaultValue) == 1;
}

std::optional<Self> UserManager::SelfInfo() const {
    return api.StoredLogin();
}

Task<std::optional<Self>> UserManager::DeviceLoginInfo() {
    if (std::optional<Self> self = SelfInfo()) co_return self;
    auto login = api.DeviceLogin();
    const ApiResponse reply = co_await login;
    LogDebug("DeviceLoginInfo:{}", reply.MaskedBody());
    co_return reply.Data<Self>();
}

Task<> UserManager::Logout(bool safeLogout) {
    // Taken before the stored login is emptied, since the token and the social ids are still
    // needed below.
    const std::optional<Self> self = SelfInfo();
    if (!self) throw BackendError("Nobody is logged in to the backend");
    if (safeLogout) {
        // Both replies are awaited but not looked at, so a refusal does not keep the device logged
        // in.
        auto unregistering = api.DeletePushToken();
        co_await unregistering;
        auto revoking = api.Logout(self->token);
        co_await revoking;
    }
    preferences.SetSecret(PreferenceKey::DeviceLoginUserInfo, "");
    preferences.SetString(PreferenceKey::DeviceUniqueId, "");
    // Facebook is tried first, so a record with both ids signs out of Facebook alone; one with
    // neither signs out of nothing here.
    if (!self->facebookId.empty()) {
        app.GameAuthLogout("facebook");
    } else if (!self->appleId.empty()) {
        app.GameAuthLogout("apple");
    }
}

}  // namespace merrodale
