/*
 * Writes a text into a settings file in a temporary folder, loads the settings from that folder
 * and checks the outcome. Two tests feed in texts that must be refused and compare the whole error
 * message; the last loads a very large object and checks its size, its order and the time taken.
 */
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
        // The stream is a temporary, so it is flushed and closed when this statement ends; a named
        // one could still hold the text in its buffer while Load reads the file. Opening it
        // truncates the file, so one test can load many texts in turn.
        std::ofstream(folder.Path() / AppSettings::kFileName) << text;
        return AppSettings::Load(folder.Path());
    }

    TemporaryFolder folder;
};

// The path in the message grows with the nesting of the object. In the last case "password" stands
// between the two "user" keys, so comparing neighbours would not be enough to find the repeat.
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

// The settings hold passwords and tokens, so that an error about the file says where and what, but quotes none of it.
TEST_F(AppSettingsTest, AnErrorNamesWhereAndWhatWasWrongButNeverQuotesTheFile) {
    struct Case {
        std::string text;
        std::string message;  // all of it
    };
    // The column is where reading gave up, not where the bad word begins. In the first case
    // "trailing" starts at column 48, its "tr" still fits "true", and the "a" at column 50 does
    // not.
    const Case cases[] = {
        {R"({"backend": {"testAccessToken": "TOKEN_ZQ55"}} trailing)",
         "settings.json: parse error at line 1, column 50: syntax error while parsing value - invalid literal; "
         "expected end of input"},
        {"{\"backend\": {\"release\": {\"user\": \"a\",\n \"password\": \"MALPASSWORD_ZQ44\" o}}}",
         "settings.json: parse error at line 2, column 33: syntax error while parsing object - invalid literal; "
         "expected '}'"},
        {R"({"backend": {"debug": {"password": "TOKEN_ZQ55)",
         "settings.json: parse error at line 1, column 47: syntax error while parsing value - invalid string: missing "
         "closing quote"},
        {"{\"backend\": {\"testAccessToken\": \"TOKEN_ZQ55\tx\"}}",
         "settings.json: parse error at line 1, column 44: syntax error while parsing value - invalid string: control "
         "character U+0009 (HT) must be escaped to \\u0009 or \\t"},
        {R"({"backend": {"testUserId": "TOKEN_ZQ55"}})",
         "settings.json/backend/testUserId: expected a whole number, found a text"},
        {R"({"remote": {"remote_show_mrec": 1e999}})",
         "settings.json: parse error at line 1, column 37: number overflow"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        try {
            LoadFrom(entry.text);
            ADD_FAILURE() << "loaded";
        } catch (const JsonError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message, entry.message);
            // The raw number from the overflow case is looked for as well, so a quoted number
            // fails the test just as a quoted password does.
            for (const char* secret : {"TOKEN_ZQ55", "MALPASSWORD_ZQ44", "1e999", "last read"})
                EXPECT_THAT(message, testing::Not(testing::HasSubstr(secret)));
        }
    }
}

TEST_F(AppSettingsTest, AHundredThousandRemoteValuesLoadInOrderWithoutSlowingTheStart) {
    constexpr int kValues = 100'000;
    std::string text = R"({"remote": {)";
    // Keys count down while values count up: the first pair is remote_value_100000 with 0, the
    // last remote_value_1 with 99999. A container that sorted its keys would not begin with
    // remote_value_100000, so the check of begin() below proves that the file's order is kept.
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
