#pragma once

#include <string>

namespace merrodale {

class OrvaneAppInteraction;

/// The host's remote values, each with its built-in default. Every read asks the host afresh.
class OrvaneRemote {
public:
    explicit OrvaneRemote(const OrvaneAppInteraction& app) : app(app) {}

    /// A value that is no 32-bit integer costs a warning and reads as the default.
    int GetRemoteConfigInt(const std::string& key, int defaultValue) const;
    std::string GetRemoteConfigString(const std::string& key, const std::string& defaultValue) const;

    int RemoteGameInterstitialUntilLevel() const;
    /// In seconds.
    int RemoteInterstitialAdInterval() const;
    int RemoteShowBanner() const;
    int RemoteShowMrec() const;
    int RemoteShowNative() const;

private:
    const OrvaneAppInteraction& app;
};

}  // namespace merrodale
