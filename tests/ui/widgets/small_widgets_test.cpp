/*
 * Runs small interface widgets on a simulated clock and checks their values at chosen moments. The
 * expected figures rest on the exact sum of the `RunFor` calls before them, so a changed wait
 * shifts the checks that follow it.
 */
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "support/widget_fixture.h"
#include "ui/effects/tween_move.h"
#include "ui/widgets/color_shake.h"
#include "ui/widgets/game_effect_finger.h"
#include "ui/widgets/game_effect_text_write.h"
#include "ui/widgets/progress_level_up_handler.h"

namespace merrodale {
namespace {

using SmallWidgetsTest = WidgetFixture;

TEST_F(SmallWidgetsTest, AScoreFillsLevelAfterLevelAndNeverFallsOrPassesTheLast) {
    auto& slider = canvas.Add<Slider>(PanelStyle{}, PanelStyle{});
    auto& handler = canvas.Add<ProgressLevelUpHandler>(slider);
    std::vector<std::pair<int, double>> levelUps;
    handler.minSliderValue = 0.1f;
    // A score of 1 would fill 1% of the first level, but `minSliderValue` holds the bar at 0.1.
    handler.Initialize(1, {{0, 100}, {100, 250}, {250, 500}});
    EXPECT_EQ(slider.value, 0.1f);
    handler.Initialize(50, {{0, 100}, {100, 250}, {250, 500}}, {}, [&](int level) {
        levelUps.emplace_back(level, engine.Time());
        return Task<>();
    });

    // From 50 to 300 the score passes 100 and 250, hence two level-ups. It ends 50 points into the
    // third level's 250, which is 0.2 of the bar.
    handler.UpdateTargetValue(300);
    RunFor(1.1f);
    ASSERT_EQ(levelUps.size(), 2U);
    EXPECT_NEAR(levelUps[0].second, 0.2, 0.03);
    EXPECT_NEAR(levelUps[1].second, 0.8, 0.03);
    // Levels count from 0, so passing the second one reports 1.
    EXPECT_EQ(levelUps[1].first, 1);
    EXPECT_NEAR(slider.value, 0.2f, 1e-3);

    // 120 lies below the 300 already shown, so there is nothing to play and the task is done at
    // once.
    EXPECT_TRUE(handler.UpdateTargetValue(120).IsDone());
    handler.UpdateTargetValue(400);
    RunFor(0.5f);
    // Arrives while the run to 400 may still be under way. 9000 lies beyond the last level's 500,
    // so the bar stops at full after one more level-up.
    const Task<> run = handler.UpdateTargetValue(9000);
    RunFor(2);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(slider.value, 1);
    EXPECT_EQ(levelUps.size(), 3U);
}

TEST_F(SmallWidgetsTest, AFlashStartedInMidFlashStillEndsInTheFirstColour) {
    auto& text = canvas.Add<Text>();
    auto& shake = canvas.Add<ColorShake>(text);
    shake.Shake();
    RunFor(0.3f);
    // Were the tint of this moment taken for the text's own colour, the flash would end in it and
    // the last check would fail.
    shake.Shake();
    RunFor(1.05f);
    EXPECT_EQ(text.color, Color::Hex(0xFFCB15));
    RunFor(0.35f);
    EXPECT_EQ(text.color, Color());
}

TEST_F(SmallWidgetsTest, TypingTakesLongerForLongerTextsUpToTwoSeconds) {
    // 20 characters in 0.8 s make 0.04 s each; 100 would take 4 s at that rate, but are held to 2.
    for (const auto& [characters, seconds] : {std::pair{20U, 0.8f}, {100U, 2.0f}}) {
        auto& text = canvas.AddChild().Add<Text>();
        text.SetText(std::string(characters, 'a'));
        text.GetNode().Add<GameEffectTextWrite>(text);
        RunFor(0.1f + seconds / 2);
        EXPECT_NEAR(text.shownCharacters.value(), characters / 2.0, 1);
        RunFor(seconds / 2 + 0.05f);
        // The optional is empty again once the whole text is shown.
        EXPECT_FALSE(text.shownCharacters);
    }
}

TEST_F(SmallWidgetsTest, MovementsStartFromTheSamePlaceHoweverOftenTheyAreInterrupted) {
    Node& finger = canvas.AddChild();
    finger.Add<GameEffectFinger>();
    Node& builder = scene.AddChild();
    auto& bob = builder.Add<TweenMove>(TweenMove::Settings{.target = kUp});
    // The second round finds the finger at the same -45 only if switching the node off and on sent
    // it back to its starting place.
    for (int round = 0; round < 2; ++round) {
        RunFor(0.4f);
        EXPECT_NEAR(finger.LocalPosition().y, -45, 0.1);
        finger.SetActive(false);
        finger.SetActive(true);
        EXPECT_GT(builder.LocalPosition().y, 0);
        bob.Stop();
        EXPECT_EQ(builder.LocalPosition().y, 0);
        bob.Play();
    }
}

}  // namespace
}  // namespace merrodale
