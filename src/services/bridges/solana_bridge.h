#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/bridges/native_bridge.h"

namespace merrodale {

/// The host's crypto wallet. What gives a result is answered at once; the rest is posted, and answered by a message to
/// SolanaSystem.
class SolanaBridge {
public:
    explicit SolanaBridge(NativeHost& host);

    void LoadTokens(bool includeNFT) const;
    void RefreshTokens(bool includeNFT) const;
    void CreateWallet(bool enterWallet) const;
    void ImportWallet(bool enterWallet) const;
    void OpenWallet() const;
    std::string GetPublicKey() const;
    std::vector<uint8_t> GetSecretKey() const;
    std::string GetSecretKeyString() const;
    bool IsBindWallet() const;
    void SendVornToken(const std::string& address, double amount) const;
    double GetSolBalance() const;
    double GetVornBalance() const;
    std::string Sign(const std::string& mac) const;
    void LoadNFTs(const std::string& address) const;
    void LoadNFTsByMintAddress(const std::vector<std::string>& mints) const;
    void SetEnvironment(int envIndex) const;
    void SendTransaction(const std::string& data) const;

private:
    NativeBridge bridge;
};

}  // namespace merrodale
