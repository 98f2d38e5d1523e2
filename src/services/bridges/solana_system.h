#pragma once

#include <functional>
#include <optional>

#include "infrastructure/scene_singleton.h"
#include "services/bridges/wallet_records.h"

namespace merrodale {

class NativeHost;

/// Where the wallet's answers arrive. Each goes to its callback, or is dropped while there is none; one that cannot be
/// read arrives as nothing.
class SolanaSystem : public SceneSingleton<SolanaSystem> {
public:
    static constexpr char kObjectName[] = "SolanaSystem";
    using Nfts = std::optional<std::vector<Metadata>>;

    explicit SolanaSystem(NativeHost& host) : host(host) {}
    void OnCreate() override;

    std::function<void()> TokensUpdateCallback;
    std::function<void(const std::optional<DataSignature>&)> SignatureNotificationCallback;
    std::function<void()> WalletBindCallback;
    std::function<void(bool)> LoadTokensCallback;
    std::function<void(const std::optional<TransactionResult>&)> TransactionResultCallback;
    std::function<void(const Nfts&)> LoadNFTsCallback;
    std::function<void(const std::string&)> LoadNFTsErrorCallback;
    std::function<void(const Nfts&)> LoadNFTsByMintAddressCallback;
    std::function<void(const std::string&)> LoadNFTsByMintAddressErrorCallback;

private:
    void OnMessage(const std::string& method, const std::string& data) const;

    NativeHost& host;
};

}  // namespace merrodale
