#pragma once

#include <optional>

#include "engine/core/channel.h"
#include "engine/core/task.h"
#include "services/backend/user.h"

namespace merrodale {

class OrvaneApi;
class OrvaneAppInteraction;
class Preferences;

/// Who is logged in to the backend, with that layer's own coin count and switches. They live in the preferences and
/// have nothing to do with the game's balances and settings.
class UserManager : public Owner {
public:
    UserManager(Scheduler& scheduler, Preferences& preferences, OrvaneApi& api, OrvaneAppInteraction& app);

    int GetCoin() const;
    /// The count stops at the largest int.
    void AddCoin(int coins);
    /// False, and no change, when the count is short.
    bool ConsumeCoin(int coins);

    /// 1 is on and 0 off; -1 leaves a switch alone.
    void ChangeGameSettings(int music = -1, int sound = -1, int vibration = -1);
    bool IsMusicOn(int defaultValue = 1) const;
    bool IsSoundOn(int defaultValue = 1) const;
    bool IsVibrationOn(int defaultValue = 1) const;

    std::optional<Self> SelfInfo() const;
    /// Logs the device in if nobody is. After a failed login it gives a record without a token, or nothing.
    Task<std::optional<Self>> DeviceLoginInfo();
    /// `safeLogout` tells the backend first, whatever comes of that. Fails with BackendError when nobody is logged in.
    Task<> Logout(bool safeLogout = true);

    /// Carries the new count.
    using CoinChanged = Channel<int>;
    CoinChanged coinChanged;

private:
    void SetCoin(int count);

    Preferences& preferences;
    OrvaneApi& api;
    OrvaneAppInteraction& app;
};

}  // namespace merrodale
