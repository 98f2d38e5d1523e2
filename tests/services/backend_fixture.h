#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

#include "engine/core/archive.h"
#include "engine/storage/preferences.h"
#include "infrastructure/native/orvane_system.h"
#include "playtest/driver.h"
#include "scenes/game.h"
#include "services/backend/orvane_api.h"
#include "services/backend/user_manager.h"
#include "support/loopback_server.h"

namespace merrodale {

/// A whole debug game whose backend, and whose webhook, are servers of the test's own.
class BackendFixture : public testing::Test {
protected:
    static constexpr int64_t kUid = 9007199254740993;  // No double holds it.
    static constexpr char kToken[] = "tok/en+SECRET 1";
    static constexpr char kMacKey[] = "mac-SECRET-2";
    static constexpr char kPassword[] = "pass-SECRET-3";
    static constexpr char kLoginReply[] = R"({"uid": 9007199254740993, "username": "ann", "city": null, "gender": null,
                                              "token": "tok\/en+SECRET 1", "mac_key": "mac-SECRET-2"})";

    BackendFixture() { Launch(server.Address()); }

    void Launch(const std::string& address, const std::function<void(BackendSettings&)>& adjust = {}) {
        BackendSettings backend{.release = {kRefusingAddress, kRefusingAddress, "wrong", "wrong"},
                                .debug = {address, kRefusingAddress, "client", kPassword},
                                .testUserId = 77,
                                .testAccessToken = "access-SECRET-4"};
        if (adjust) adjust(backend);
        const AppSettings settings{.webhookAddress = webhook.Address(),
                                   .GAME_PRIVACY_URL = "https://example.org/privacy",
                                   .GAME_TOS_URL = "https://example.org/terms",
                                   .backend = backend};
        std::ofstream(folder.Path() / AppSettings::kFileName) << ToJson(settings).Dump();
        driver.reset();
        driver.emplace(playtest::Options{.dataFolder = folder.Path(), .debug = true});
        // Only a phone reports its logged errors to the webhook.
        driver->session.platform.device.isMobile = true;
        driver->Run("allow-errors \"Orvane Api Request Error\" \n until started");
        Get<OrvaneSystem>().RequestErrorCallback.Subscribe(Api(), [this](const ErrorData& e) { errors.push_back(e); });
    }

    template <class T>
    T& Get() {
        return driver->session.GetGame().GetRules().Get<T>();
    }
    OrvaneApi& Api() { return Get<OrvaneApi>(); }
    UserManager& Users() { return Get<UserManager>(); }

    template <class T>
    T Finish(const Task<T>& task) {
        for (int frame = 0; frame < 600 && !task.IsDone(); ++frame) {
            driver->session.Step();
        }
        return task.GetResult();
    }

    void LogIn() {
        server.AnswerWith(200, kLoginReply);
        ASSERT_FALSE(Finish(Api().DeviceLogin()).IsError());
        server.AnswerWith(200, "{}");
    }

    LoopbackServer server;
    LoopbackServer webhook;
    TemporaryFolder folder;
    std::vector<ErrorData> errors;
    std::string log;
    LogListener listener{[this](LogLevel, const std::string& line) { log += line + '\n'; }};
    std::optional<playtest::Driver> driver;
};

}  // namespace merrodale
