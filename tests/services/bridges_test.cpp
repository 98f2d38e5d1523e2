/*
 * Sends calls out through a DesktopHost attached to an engine and checks what comes back. Outgoing
 * calls are recorded in order; answers travel as messages that name an object and a method, and
 * reach the callbacks once the engine steps. The tests therefore expect silence right after a call
 * and look for results after a step.
 */
#include <gmock/gmock.h>

#include "desktop/desktop_host.h"
#include "services/bridges/file_browser_bridge.h"
#include "services/bridges/file_browser_system.h"
#include "services/bridges/solana_bridge.h"
#include "services/bridges/solana_system.h"
#include "support/engine_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;

class Bridges : public EngineFixture {
protected:
    Bridges() {
        host.Attach(engine);
        // Set after every member is constructed, so a call made while the bridges were being built
        // is not recorded and would not shift the indices used below.
        host.onCall = [this](const NativeCall& call) { calls.push_back(call); };
    }

    void Deliver(std::string objectName, std::string method, std::string payload) {
        host.Send({std::move(objectName), std::move(method), std::move(payload)});
        Step();
    }

    DesktopHost host;
    std::vector<NativeCall> calls;
    SolanaBridge wallet{host};
    SolanaSystem& answers = scene.Add<SolanaSystem>(host);
};

TEST_F(Bridges, PostedWalletCallsAreAnsweredOnALaterFrame) {
    std::vector<std::string> heard;
    answers.WalletBindCallback = [&] { heard.push_back("bound"); };
    answers.LoadNFTsByMintAddressCallback = [&](const auto& nfts) { heard.push_back(std::to_string(nfts->size())); };
    answers.TransactionResultCallback = [&](const auto& result) { heard.push_back(result->error); };
    wallet.CreateWallet(true);
    wallet.LoadNFTsByMintAddress({"a", "b"});
    wallet.SendVornToken("to", 1.5);
    EXPECT_FALSE(wallet.IsBindWallet());
    EXPECT_TRUE(heard.empty());

    Step(2);
    EXPECT_TRUE(wallet.IsBindWallet());
    // Two mint addresses were asked for, but the list that comes back is empty, hence "0". The
    // answers keep the order of the calls.
    EXPECT_THAT(heard, ElementsAre("bound", "0", testing::HasSubstr("stand-in")));
    EXPECT_EQ(Json::Parse(calls[1].args.at(0).AsString()).Dump(), R"(["a","b"])");
    EXPECT_EQ(calls[2].method + Json(calls[2].args).Dump(), R"(sendVornToken["to",1.5])");
}

TEST_F(Bridges, WalletMessagesAreReadOrArriveAsNothing) {
    Deliver("SolanaSystem", "NativeLoadTokens", "not even parsed");
    std::vector<bool> loaded;
    answers.LoadTokensCallback = [&](bool isLoaded) { loaded.push_back(isLoaded); };
    for (const char* text : {"True", "FALSE", "1"}) {
        Deliver("SolanaSystem", "NativeLoadTokens", text);
    }
    EXPECT_THAT(loaded, ElementsAre(true, false));
    // Four messages may leave only one error between them, counting the one sent before a callback
    // was set. "1" is neither word, so it reaches no callback.
    EXPECT_EQ(errors.Take().size(), 1U);

    std::vector<SolanaSystem::Nfts> lists;
    answers.LoadNFTsCallback = [&](const auto& nfts) { lists.push_back(nfts); };
    Deliver("SolanaSystem", "NativeLoadNFTsSuccess", R"([{"key": 4, "mint": null, "data": {"uriData":
        {"external_url": "u", "attributes": [{"trait_type": "level", "value": 3}]}}}, {"data": null}])");
    Deliver("SolanaSystem", "NativeLoadNFTsSuccess", "garbage");
    ASSERT_EQ(lists.size(), 2U);
    const UriData& description = lists[0].value().at(0).data.uriData;
    // The value 3 is a JSON number and has to arrive as text. The null mint and the second entry's
    // null data must not cost the whole list.
    EXPECT_EQ(description.externalUrl + description.attributes.at(0).traitType + description.attributes[0].value,
              "ulevel3");
    EXPECT_FALSE(lists[1]);
}

TEST_F(Bridges, ThePickerGetsEveryMemberAndItsAnswerComesBack) {
    std::vector<FileBrowserSystem::Files> chosen;
    scene.Add<FileBrowserSystem>(host).FileSelectCallback = [&](const auto& files) { chosen.push_back(files); };
    FileBrowserBridge(host).OpenFileBrowser(BrowserParam::OfImage());
    EXPECT_EQ(Json::Parse(calls.at(0).args.at(0).AsString()).Dump(),
              R"({"mimeType":1,"selectCount":1,"cropParam":null,"compress":true,"displayCamera":false,)"
              R"("fileMinKbSize":50,"fileMaxKbSize":10240})");
    EXPECT_TRUE(chosen.empty());

    Deliver("FileBrowserSystem", "NativeFileSelect", "{");
    // The first answer is the host's own to OpenFileBrowser, still waiting until this step. The
    // broken one calls back too, with no value.
    ASSERT_EQ(chosen.size(), 2U);
    EXPECT_TRUE(std::filesystem::exists(chosen[0].value().at(0).path));
    EXPECT_FALSE(chosen[1]);
}

}  // namespace
}  // namespace merrodale
