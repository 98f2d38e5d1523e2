/*
 * Receives the wallet's messages and hands each to the callback that belongs to its method name.
 * OnCreate subscribes and filters by object name, OnMessage chooses the callback and decodes the
 * payload, and Tell makes the call if there is one. Payloads are JSON records, a bare true or
 * false, or plain error text; a method name not listed is ignored after being logged.
 */
#include "services/bridges/solana_system.h"

#include "engine/core/strings.h"
#include "infrastructure/native/native_host.h"
#include "services/outside_json.h"

namespace merrodale {
namespace {

/// It calls a copy, since a callback may replace itself.
template <class Callback, class... Args>
void Tell(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

bool ParseBool(const std::string& text) {
    const std::string word = ToLower(Trim(text));
    // Case and outer spaces do not matter, so " True " is true, but "1" or an empty text throws
    // rather than passing for false.
    if (word != "true" && word != "false") throw std::runtime_error("the wallet sent neither true nor false");
    return word == "true";
}

}  // namespace

void SolanaSystem::OnCreate() {
    SceneSingleton::OnCreate();
    host.messageSent.Subscribe(*this, [this](const NativeMessage& message) {
        if (message.objectName == kObjectName) OnMessage(message.method, message.payload);
    });
}

void SolanaSystem::OnMessage(const std::string& method, const std::string& data) const {
    LogDebug("{} {}", method, data);
    if (method == "NativeTokensUpdate") {
        Tell(TokensUpdateCallback);
    } else if (method == "NativeSignatureNotification") {
        Tell(SignatureNotificationCallback, ReadOutsideJson<DataSignature>(data));
    } else if (method == "NativeWalletBind") {
        Tell(WalletBindCallback);
    } else if (method == "NativeLoadTokens") {
        // Arguments are worked out before Tell can look at the callback, so without this check a
        // bad text would throw even with nobody listening. The JSON branches need no such check,
        // as unreadable text gives them an empty optional.
        if (LoadTokensCallback) Tell(LoadTokensCallback, ParseBool(data));
    } else if (method == "NativeTransactionResult") {
        Tell(TransactionResultCallback, ReadOutsideJson<TransactionResult>(data));
    } else if (method == "NativeLoadNFTsSuccess") {
        Tell(LoadNFTsCallback, ReadOutsideJson<std::vector<Metadata>>(data));
    } else if (method == "NativeLoadNFTsError") {
        // The error is handed on as the host wrote it, not parsed as JSON.
        Tell(LoadNFTsErrorCallback, data);
    } else if (method == "NativeLoadNFTsByMintAddressSuccess") {
        Tell(LoadNFTsByMintAddressCallback, ReadOutsideJson<std::vector<Metadata>>(data));
    } else if (method == "NativeLoadNFTsByMintAddressError") {
        Tell(LoadNFTsByMintAddressErrorCallback, data);
    }
}

}  // namespace merrodale
