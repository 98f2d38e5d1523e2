/*
 * Tests the script driver itself: how commands fail, how logged errors stop a script, what
 * survives the end of a game and whether a run can be repeated. Run throws a Failure at a bad
 * command, while RunScript writes one JSON answer per command and returns false at the first
 * failure.
 */
#include "playtest/driver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/storage/durable_file.h"
#include "infrastructure/save/storage_data_so.h"
#include "scenes/game.h"

namespace merrodale::playtest {
namespace {

using testing::HasSubstr;

TEST(Playtest, CommandsFailWhenTheyShouldAndSayWhy) {
    Driver driver;
    // 3e1 is read as 30, and a # inside quotes belongs to the text instead of starting a comment.
    driver.Run(R"(until started  # a comment
                  expect BUILDING_CARD_BALANCE/Amount >= 3e1
                  expect BUILDING_CARD_BALANCE/Amount < 30.5
                  expect GAME_DATA != "a # text")");
    const std::pair<const char*, const char*> failing[] = {
        {"dance", "unknown command"},
        {"wait soon", "must be a number"},
        {"wait 0 1", "unexpected"},
        {"expect text \"open", "not closed"},
        {"expect BUILDING_CARD_BALANCE/Amount > 30", "is 30, expected > 30"},
        {"expect BUILDING_CARD_BALANCE/Amount = 30", "OP must be"},
        {"expect BUILDING_CARD_BALANCE/Amout != 1", "there is no \"Amout\""},
        {"expect GAME_DATA < 1", "cannot order"},
        {"expect page Shop", "not Shop"},
        {"expect text \"No such words\"", "no visible text"},
        {"until page Shop 1", "within 1 s"},
        {"tap Nobody", "nothing is named"},
    };
    // The commands share one driver, so a failed one must leave it fit for the next.
    for (const auto& [line, reason] : failing) {
        const auto run = [&driver, script = line] { driver.Run(script); };
        EXPECT_THAT(run, testing::ThrowsMessage<Failure>(HasSubstr(reason))) << line;
    }
}

TEST(Playtest, AScriptStopsAtAnErrorThatItDidNotAllow) {
    Driver driver;
    driver.session.GetEngine().Root().After(1, [] { LogError("expected trouble"); });
    driver.session.GetEngine().Root().After(2, [] { LogError("a surprise"); });
    std::istringstream script("allow-errors trouble\n\nwait 1.5\nget DIAMOND_BALANCE/Amount\nwait 1\nui\n");
    std::ostringstream answers;
    std::ostringstream complaints;
    EXPECT_FALSE(driver.RunScript(script, answers, complaints));
    EXPECT_EQ(answers.str(), R"({"ok":true}
{"ok":true}
{"ok":true,"value":0}
{"ok":false,"error":"the game logged an error: a surprise","line":5}
)");
}

TEST(Playtest, ARestartKeepsWhatACrashLoses) {
    Driver driver;
    // The crash has to come first: after a restart the 7 would be saved, and a crash would then
    // find it too.
    for (const auto& [ending, kept] : {std::pair("crash", 0), {"restart", 7}}) {
        driver.Run("until started");
        driver.session.GetGame().GetRules().Get<StorageDataSo>().DiamondBalance->Amount = 7;
        EXPECT_EQ(driver.Run(std::string(ending) + "\n until started \n get DIAMOND_BALANCE/Amount").AsInt(), kept);
    }
}

TEST(Playtest, TheSameSeedClockAndInputGiveTheSameSave) {
    const auto play = [] {
        Driver driver({.seed = 5});
        driver.Run("until started \n monkey 40");
        driver.session.Quit();
        // value() throws if there is no save, so two missing files cannot pass as equal.
        return ReadFileIfPresent(driver.session.DataPath() / "MERRODALE").value();
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace merrodale::playtest
