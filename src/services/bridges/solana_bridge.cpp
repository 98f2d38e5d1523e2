/*
 * Gives each wallet operation of the host a typed method that forwards to one NativeBridge. The
 * form of the call decides the timing: CallNative with a result type asks and returns the answer
 * at once, while without one it posts the request and returns before it has run.
 */
#include "services/bridges/solana_bridge.h"

#include "infrastructure/helpers/json_tool.h"
#include "infrastructure/native/orvane_app_interaction.h"

namespace merrodale {

// Naming the field is what allows the calls below: they go to the object it holds, not to static
// methods.
SolanaBridge::SolanaBridge(NativeHost& host) : bridge(host, OrvaneAppInteraction::kAppClass, "mSolanaDelegate") {}

void SolanaBridge::LoadTokens(bool includeNFT) const {
    bridge.CallNative("loadTokens", {includeNFT});
}

void SolanaBridge::RefreshTokens(bool includeNFT) const {
    bridge.CallNative("refreshTokens", {includeNFT});
}

void SolanaBridge::CreateWallet(bool enterWallet) const {
    bridge.CallNative("createWallet", {enterWallet});
}

void SolanaBridge::ImportWallet(bool enterWallet) const {
    bridge.CallNative("importWallet", {enterWallet});
}

void SolanaBridge::OpenWallet() const {
    bridge.CallNative("openWallet");
}

std::string SolanaBridge::GetPublicKey() const {
    // The type in angle brackets picks the overload that waits for an answer. Without it the call
    // would be posted and give nothing back.
    return bridge.CallNative<std::string>("getPublicKey");
}

std::vector<uint8_t> SolanaBridge::GetSecretKey() const {
    // Read as ints, then narrowed to the low eight bits, so a host that writes signed bytes works
    // too: -1 becomes 255 and 127 stays 127.
    const auto bytes = bridge.CallNative<std::vector<int>>("getSecretKey");
    return {bytes.begin(), bytes.end()};
}

std::string SolanaBridge::GetSecretKeyString() const {
    return bridge.CallNative<std::string>("getSecretKeyString");
}

bool SolanaBridge::IsBindWallet() const {
    return bridge.CallNative<bool>("isBindWallet");
}

void SolanaBridge::SendVornToken(const std::string& address, double amount) const {
    bridge.CallNative("sendVornToken", {address, amount});
}

double SolanaBridge::GetSolBalance() const {
    return bridge.CallNative<double>("getSolBalance");
}

double SolanaBridge::GetVornBalance() const {
    return bridge.CallNative<double>("getVornBalance");
}

std::string SolanaBridge::Sign(const std::string& mac) const {
    return bridge.CallNative<std::string>("sign", {mac});
}

void SolanaBridge::LoadNFTs(const std::string& address) const {
    bridge.CallNative("loadNFTs", {address});
}

void SolanaBridge::LoadNFTsByMintAddress(const std::vector<std::string>& mints) const {
    // The list is packed into one JSON text, so the host method gets a single argument however
    // many mints there are.
    bridge.CallNative("loadNFTsByMintAddress", {JsonTool::ObjectToJson(mints)});
}

void SolanaBridge::SetEnvironment(int envIndex) const {
    // Posted calls keep their order, so a LoadTokens made after this runs after it. A call that
    // answers at once, such as GetSolBalance, does not wait in that queue and may run before the
    // change.
    bridge.CallNative("setEnvironment", {envIndex});
}

void SolanaBridge::SendTransaction(const std::string& data) const {
    bridge.CallNative("sendTransaction", {data});
}

}  // namespace merrodale
