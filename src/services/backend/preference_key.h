#pragma once

/// The account layer's keys in the preferences.
namespace merrodale::PreferenceKey {

inline constexpr const char* CoinAmount = "CoinAmount";
inline constexpr const char* GameMusic = "GameMusic";
inline constexpr const char* GameSound = "GameSound";
inline constexpr const char* GameVibration = "GameVibration";
/// Carries the token and the mac key: read and write it as a secret only.
inline constexpr const char* DeviceLoginUserInfo = "DeviceLoginUserInfo";
inline constexpr const char* DeviceUniqueId = "DeviceUniqueId";

}  // namespace merrodale::PreferenceKey
