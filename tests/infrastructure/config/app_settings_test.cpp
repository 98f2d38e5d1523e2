#include "infrastructure/config/app_settings.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

#include "engine/core/json.h"
#include "engine/storage/temporary_folder.h"

namespace merrodale {
namespace {

class AppSettingsTest : public testing::Test {
protected:
    AppSettings LoadFrom(const std::string& text) const {
        std::ofstream(folder.Path() / AppSettings::kFileName) << text;
        return AppSettings::Load(folder.Path());
    }

    TemporaryFolder folder;
};

TEST_F(AppSettingsTest, ARepeatedKeyIsRefusedNamingTheFileAndTheKey) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"webhookAddress": "", "webhookAddress": "http://localhost"})", R"(settings.json: "webhookAddress")"},
        {R"({"remote": {"remote_show_mrec": "0", "remote_show_mrec": "1"}})",
         R"(settings.json/remote: "remote_show_mrec")"},
        {R"({"backend": {"release": {"user": "a", "password": "b", "user": "c"}}})",
         R"(settings.json/backend/release: "user")"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { LoadFrom(entry.first); },
                    testing::ThrowsMessage<JsonError>(testing::StrEq(entry.second + " comes twice")));
    }
}

TEST_F(AppSettingsTest, AHundredThousandRemoteValuesLoadInOrderWithoutSlowingTheStart) {
    constexpr int kValues = 100'000;
    std::string text = R"({"remote": {)";
    for (int value = 0; value < kValues; ++value)
        text += fmt::format(R"({}"remote_value_{}": {})", value == 0 ? "" : ",", kValues - value, value);
    text += "}}";
    const auto start = std::chrono::steady_clock::now();
    const AppSettings settings = LoadFrom(text);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // Far longer than a linear read takes even under the sanitizers; setting the values one by one took a minute.
    EXPECT_LT(taken.count(), 10);

    ASSERT_EQ(settings.remote.size(), std::size_t{kValues});
    EXPECT_EQ(settings.remote.begin()->first, fmt::format("remote_value_{}", kValues));
    EXPECT_EQ(settings.remote.At("remote_value_1"), std::to_string(kValues - 1));
}

}  // namespace
}  // namespace merrodale
