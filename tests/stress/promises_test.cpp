// Every page that grants or promises something, left by each way a game ends, at half a second and with the page up:
// after the next start, and having collected what it shows, the player holds what a player who collected at once holds.

#include <gmock/gmock.h>

#include "playtest/driver.h"
#include "stress/promise_trial.h"
#include "support/grant_rows.h"

namespace merrodale::stress {
namespace {

constexpr uint64_t kSeed = 1;

class Promises : public testing::TestWithParam<Grant> {};

TEST_P(Promises, AreKeptOnceAfterAQuitAPauseThenAnEndAndACrash) {
    const Grant& grant = GetParam();
    const Json control = CollectedAtOnce(grant, kSeed);
    ASSERT_EQ(Differences(CollectedAtOnce(grant, kSeed), control), "") << "the control plays the same each time";
    {
        PromisePlay before(grant, kSeed);
        before.Reach();
        ASSERT_NE(Differences(control, before.Holdings()), "") << "the grant gives nothing";
    }
    for (const Leave how : kLeaves) {
        for (const bool onThePage : {false, true}) {
            const std::string moment = onThePage ? "with the page up a second" : "at 0.5 s";
            PromisePlay play(grant, kSeed);
            play.Reach();
            play.GrantIt();
            if (onThePage) play.AwaitPage();
            play.Driver().session.Wait(onThePage ? 1 : 0.5);
            play.LeaveAndStart(how);
            play.CollectAll();
            const std::string differences = Differences(play.Holdings(), control);
            EXPECT_TRUE(differences.empty()) << "left by " << LeaveName(how) << " " << moment << ":\n" << differences;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, Promises, testing::ValuesIn(Grants()), RowName);

}  // namespace
}  // namespace merrodale::stress
