/*
 * Answers the host's wallet, file picker and login calls with fixed or remembered values. A
 * handler either returns its value at once, or returns an empty Json and sends the result as a
 * message addressed to a system object by name. The handlers keep the host by reference, so it
 * must outlive them. What the wallet and the login remember lives in shared pointers inside the
 * handlers and is gone when those are.
 */
#include "desktop/stand_ins.h"

#include <memory>
#include <set>

#include "desktop/desktop_host.h"
#include "engine/core/archive.h"
#include "engine/core/build_info.h"
#include "infrastructure/native/orvane_system.h"
#include "services/bridges/file_browser_system.h"
#include "services/bridges/solana_system.h"

namespace merrodale {
namespace {

using Args = Json::Array;

void OfferValue(DesktopHost& host, std::string method, Json value) {
    host.Offer(std::move(method), [value = std::move(value)](const Args&) { return value; });
}

void OfferAction(DesktopHost& host, std::string method, std::function<void(const Args&)> action) {
    host.Offer(std::move(method), [action = std::move(action)](const Args& args) {
        action(args);
        return Json();
    });
}

// The message is built once, when the method is offered, so each call sends the same answer
// whatever its arguments are.
void OfferWalletAnswer(DesktopHost& host, std::string method, std::string message, std::string payload) {
    const NativeMessage answer{SolanaSystem::kObjectName, std::move(message), std::move(payload)};
    OfferAction(host, std::move(method), [&host, answer](const Args&) { host.Send(answer); });
}

void OfferWallet(DesktopHost& host) {
    // Shared, because the handlers that set and read it live on after this function has returned.
    const auto isBound = std::make_shared<bool>(false);
    for (const char* method : {"createWallet", "importWallet"}) {
        OfferAction(host, method, [&host, isBound](const Args&) {
            *isBound = true;
            host.ShowToast("Stand-in wallet: bound");
            host.Send({SolanaSystem::kObjectName, "NativeWalletBind", ""});
        });
    }
    OfferAction(host, "openWallet", [&host](const Args&) { host.ShowToast("Stand-in wallet: it holds nothing"); });
    // Offered as a function and not through OfferValue, which would keep the false of this moment
    // for good.
    host.Offer("isBindWallet", [isBound](const Args&) { return *isBound; });

    OfferValue(host, "getPublicKey", "stand-in-public-key");
    OfferValue(host, "getSecretKey", Json::Array());
    OfferValue(host, "getSecretKeyString", "");
    OfferValue(host, "getSolBalance", 0.0);
    OfferValue(host, "getVornBalance", 0.0);
    OfferValue(host, "sign", "stand-in-signature");

    // Both ways of sending report this error, while the two NFT calls below succeed with an empty
    // list.
    const std::string refusal = ToJson(TransactionResult{.error = "The stand-in wallet sends nothing"}).Dump();
    OfferWalletAnswer(host, "sendVornToken", "NativeTransactionResult", refusal);
    OfferWalletAnswer(host, "sendTransaction", "NativeTransactionResult", refusal);
    OfferWalletAnswer(host, "loadTokens", "NativeLoadTokens", "true");
    OfferWalletAnswer(host, "refreshTokens", "NativeTokensUpdate", "");
    OfferWalletAnswer(host, "loadNFTs", "NativeLoadNFTsSuccess", "[]");
    OfferWalletAnswer(host, "loadNFTsByMintAddress", "NativeLoadNFTsByMintAddressSuccess", "[]");
}

void OfferFilePicker(DesktopHost& host) {
    OfferAction(host, "openFileBrowser", [&host](const Args&) {
        const FileSelectResult picture{(build_info::ProjectRoot() / "assets/sprites/currencies/coin.svg").string(),
                                       "image/svg+xml", 100, 100};
        host.ShowToast("Stand-in file picker: chose the coin's picture");
        host.Send({FileBrowserSystem::kObjectName, "NativeFileSelect", ToJson(std::vector{picture}).Dump()});
    });
}

void OfferSocialLogin(DesktopHost& host) {
    // The kinds that are logged in. As a set it ignores a second login of one kind, and a single
    // logout ends both.
    const auto loggedIn = std::make_shared<std::set<std::string>>();
    OfferAction(host, "gameAuthLogin", [&host, loggedIn](const Args& args) {
        // Login gets an object as JSON text, but logout and the check get the bare kind. After a
        // login with {"authType":"x"} the check answers true for x until x is logged out.
        const std::string kind = Json::Parse(args.at(0).AsString()).At("authType").AsString();
        loggedIn->insert(kind);
        host.ShowToast("Stand-in login: " + kind);
        host.Send({OrvaneSystem::kObjectName, "NativeAuthLogin", ToJson(AuthData{kind, "stand-in-token"}).Dump()});
    });
    OfferAction(host, "gameAuthLogout", [loggedIn](const Args& args) { loggedIn->erase(args.at(0).AsString()); });
    host.Offer("gameCheckAuthValid",
               [loggedIn](const Args& args) { return loggedIn->contains(args.at(0).AsString()); });
}

}  // namespace

void OfferStandIns(DesktopHost& host) {
    OfferWallet(host);
    OfferFilePicker(host);
    OfferSocialLogin(host);
}

}  // namespace merrodale
