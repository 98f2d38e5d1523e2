/*
 * Plays the game with shortened advert timings and counts the native interstitial calls between
 * chosen moments of game time. SetUp installs the timings and restarts. Each test then calls
 * PlayedUntil with rising times, so its counts cover successive stretches of play.
 */
#include "commerce/adverts/interstitial_video_manager.h"
#include "support/shopper_fixture.h"

namespace merrodale {
namespace {

/// Remote values shorten everything: a novice's grace of 12 s, then 3 s; windows of 10 s; an advert every 4 s.
class InterstitialsTest : public ShopperFixture {
protected:
    void SetUp() override {
        ShopperFixture::SetUp();
        Run("host remote remote_iwi_value_1 12 \n host remote remote_iwi_value_5 3 \n"
            "host remote remote_iwi_value_2 10 \n host remote remote_iwi_value_4 4 \n restart \n until page Menu");
    }

    /// The interstitials that play from now until the game is `seconds` old.
    int PlayedUntil(double seconds) {
        // Clearing first makes a count cover just the stretch since the previous call: 0, 1 and 3
        // at 13.5, 15 and 28 s mean four adverts in all. The time is absolute and starts over on a
        // restart, hence 2.9 after 28.
        driver->session.calls.clear();
        Wait(seconds - GetEngine().Time());
        return static_cast<int>(
            std::ranges::count(driver->session.calls, "gameShowInterstitialAd", &NativeCall::method));
    }

    void WatchRewarded() { Rule<InterstitialVideoManager>().Refresh(); }
};

TEST_F(InterstitialsTest, TheyBeginAfterTheFirstWindowKeepTheirPaceAndResumeAfterARestart) {
    EXPECT_EQ(PlayedUntil(13.5), 0);
    EXPECT_EQ(PlayedUntil(15), 1);
    EXPECT_EQ(PlayedUntil(28), 3);
    Run("restart \n until page Menu");
    EXPECT_EQ(PlayedUntil(2.9), 0);
    EXPECT_EQ(PlayedUntil(4.5), 1);
}

TEST_F(InterstitialsTest, OneRewardedAdvertPutsThemOffAndTwoStopThemForTheNextWindowToo) {
    PlayedUntil(13);
    WatchRewarded();
    EXPECT_EQ(PlayedUntil(16.5), 0);
    EXPECT_EQ(PlayedUntil(18), 1);
    WatchRewarded();
    EXPECT_EQ(PlayedUntil(30), 0);
    EXPECT_EQ(PlayedUntil(35), 1);
}

TEST_F(InterstitialsTest, ADueOneWaitsForTheMapAndAPayingPlayerSeesNone) {
    Run("tap ShopEntry");
    EXPECT_EQ(PlayedUntil(20), 0);
    Run("events \n tap Close \n wait 1 \n expect event main_world_custom_ad_interstitial_path");
    Run("host deliver com.tarnwick.diamond.0.99");
    EXPECT_EQ(PlayedUntil(35), 0);
}

TEST_F(InterstitialsTest, RemoteIntervalsOfZeroDoNotHang) {
    // Zero for both the window and the pace would trap a loop that advances by either, so reaching
    // the assertion is as much a check as its count.
    Run("host remote remote_iwi_value_2 0 \n host remote remote_iwi_value_4 0 \n restart \n until page Menu");
    EXPECT_GT(PlayedUntil(13), 0);
}

}  // namespace
}  // namespace merrodale
