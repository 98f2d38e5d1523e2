/*
 * Plays whole-game scripts against the settings page through a `playtest::Driver` that starts from
 * the `full-factory` save. Each test taps its way to the page, flips switches by their names on
 * screen, and then looks either at the engine's audio state or at the native calls the session has
 * recorded.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "playtest/driver.h"
#include "support/test_save.h"

namespace merrodale {
namespace {

TEST(SettingTest, TheSoundSwitchesActAtOnceAndAgainAtTheNextStart) {
    playtest::Driver driver({.save = TestSave("full-factory")});
    // Looked up afresh at each call, so the same check also serves after `restart` has relaunched
    // the session.
    const auto musicPlays = [&] {
        return driver.session.GetEngine().Root().Require("Music").Get<AudioSource>()->IsPlaying();
    };
    const auto volume = [&] { return driver.session.GetEngine().Service<Audio>().ListenerVolume(); };

    driver.Run("until page Menu \n tap Settings \n until page Setting");
    EXPECT_TRUE(musicPlays());
    driver.Run("tap MUSIC \n wait 0.2");
    EXPECT_FALSE(musicPlays());
    // Silencing the music leaves the listener's volume at 1; only the SFX switch brings it to 0.
    EXPECT_EQ(volume(), 1);
    driver.Run("tap SFX");
    EXPECT_EQ(volume(), 0);

    driver.Run("restart \n until page Menu");
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(volume(), 0);

    driver.Run("tap Settings \n until page Setting \n tap MUSIC \n wait 0.2 \n tap SFX");
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(volume(), 1);
}

TEST(SettingTest, TheVibrationSwitchStopsTheMachinesFromShakingThePhone) {
    playtest::Driver driver({.save = TestSave("full-factory")});
    // `Run` returns the value of its last command, so this yields the second `events`. The first
    // one empties the record, which keeps earlier calls out of the answer.
    const auto levelUp = [&] {
        return driver
            .Run(R"(events
                             tap CLIP_1
                             until page MachineLevelUp
                             tap LevelUp
                             events)")
            .Dump();
    };
    driver.Run("until page Menu");
    EXPECT_THAT(levelUp(), testing::HasSubstr(R"("gameVibrator","args":[)"));

    driver.Run(R"(until tappable MachineLevelUp/Close
                  tap MachineLevelUp/Close
                  until page Menu
                  tap Settings
                  until page Setting
                  tap VIBRATION
                  until tappable Setting/Close
                  tap Setting/Close
                  until page Menu)");
    EXPECT_THAT(levelUp(), testing::Not(testing::HasSubstr("gameVibrator")));
}

}  // namespace
}  // namespace merrodale
