/*
 * Checks easing curves on their own, then tweens and sequences that move nodes as the fixture
 * steps its engine. A frame of Step lasts a sixtieth of a second, whereas engine.Step takes a
 * length in seconds and so allows very long frames. The later tests end tweens early, by a kill, a
 * destroyed target or an exception, and check through Watch that awaiters are let go.
 */
#include "engine/animation/tween.h"

#include "support/engine_fixture.h"

namespace merrodale {
namespace {

using TweenTest = EngineFixture;

// The wait is bound to the owner passed first: when that owner is destroyed the coroutine is
// cancelled, though its body never uses the parameter.
Task<> Watch(Owner& /*owner*/, Tween tween) {
    co_await tween;
}

TEST(EaseTest, NamedEasesHaveTheirShapes) {
    const std::pair<const char*, float> atOneQuarter[] = {
        {"linear", 0.25f},     {"out-quad", 0.4375f}, {"in-cubic", 0.0156f},    {"in-out-quart", 0.0313f},
        {"out-circ", 0.6614f}, {"out-back", 0.8174f}, {"out-elastic", 0.9116f}, {"out-bounce", 0.4727f}};
    for (const auto& [name, expected] : atOneQuarter) {
        EXPECT_NEAR(Curve(FindEase(name).value()).Evaluate(0.25f), expected, 1e-3) << name;
    }
    EXPECT_EQ(FindEase("out-back"), Ease::OutBack);
    EXPECT_FALSE(FindEase("sideways"));
}

TEST(EaseTest, AnAuthoredCurveStaysBetweenItsPoints) {
    // Two neighbouring points at 1 make a plateau, where a curve that overshoots its points would
    // rise above 1.
    const Curve fade{{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}};
    for (float time = 0; time <= 1; time += 0.01f) {
        EXPECT_GE(fade.Evaluate(time), 0);
        EXPECT_LE(fade.Evaluate(time), 1);
    }
    EXPECT_EQ(fade.Evaluate(0.5f), 1);
    EXPECT_EQ(fade.Evaluate(1), 0);
}

TEST_F(TweenTest, EasesOutByDefaultAndLandsExactlyOnTime) {
    int completions = 0;
    const Tween tween = Tween::LocalMoveX(scene, 10, 0.3f).OnComplete([&] { ++completions; });
    // Nine frames are 0.15 of 0.3 seconds, and the default ease then gives 1 - 0.5 * 0.5 = 0.75 of
    // the way to 10.
    Step(9);
    EXPECT_NEAR(scene.LocalPosition().x, 7.5f, 1e-3);
    Step(9);
    EXPECT_EQ(scene.LocalPosition().x, 10);
    EXPECT_FALSE(tween.IsPlaying());
    Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRestartTurnBackOrCarryOn) {
    // 1.75 seconds less a single delay of 0.5 make 1.25 loops. A linear quarter of 4 is 1; Yoyo
    // takes it back from 4, and Incremental adds it to 4.
    const std::pair<LoopType, float> afterALoopAndAQuarter[] = {
        {LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}};
    for (const auto& [type, expected] : afterALoopAndAQuarter) {
        Node& node = scene.AddChild();
        Tween::LocalMoveX(node, 4, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(Tween::kForever, type);
        RunFor(1.75f);
        EXPECT_NEAR(node.LocalPosition().x, expected, 1e-3);
    }
}

TEST_F(TweenTest, ALoopingSequenceChainsItsStepsAndMakesEveryCallEvenInLongFrames) {
    int calls = 0;
    // One loop lasts three seconds: x goes to 10 in the first, with the fade over its first half,
    // rests in the second and goes on to 20 in the third; the call comes at the end.
    const Tween sequence = Tween::Sequence(scene)
                               .Append(Tween::LocalMoveX(scene, 10, 1).SetEase(Ease::Linear))
                               .Join(Tween::Fade(scene, 0, 0.5f))
                               .AppendInterval(1)
                               .Append(Tween::LocalMoveX(scene, 20, 1).SetEase(Ease::Linear))
                               .AppendCall([&] { ++calls; })
                               .SetLoops(2);
    engine.Step(2.5f);
    EXPECT_FLOAT_EQ(scene.LocalPosition().x, 15);
    EXPECT_EQ(scene.Opacity(), 0);
    // Now at 3.25 seconds: the call at 3 has been made and the second loop is 0.25 old, so x has
    // started over from 0.
    engine.Step(0.75f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(scene.LocalPosition().x, 2.5f, 1e-3);
    engine.Step(5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene.LocalPosition().x, 20);
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, KillingATargetsTweensReleasesTheAwaiterAndSparesOtherTargets) {
    Node& node = scene.AddChild();
    const Task<> watching = Watch(scene, Tween::LocalMoveX(node, 10, 1).OnComplete([] { FAIL(); }));
    const Tween other = Tween::Fade(scene, 0, 1);
    RunFor(0.5f);
    // Halfway through, the default ease has covered 0.75 of 10, and the node stays there because a
    // kill neither finishes the move nor runs OnComplete.
    Tween::KillAll(node);
    EXPECT_TRUE(watching.IsDone());
    EXPECT_TRUE(other.IsPlaying());
    RunFor(1);
    EXPECT_NEAR(node.LocalPosition().x, 7.5f, 1e-3);
}

TEST_F(TweenTest, ATargetDestroyedInMidTweenIsLeftAloneAndItsAwaiterGoesOn) {
    Node& node = scene.AddChild();
    const Task<> outsider = Watch(scene, Tween::Scale(node, 2, 1).OnComplete([] { FAIL(); }));
    const Task<> insider = Watch(node, Tween::Fade(node, 0, 1));
    const Task<> sequence = Watch(scene, Tween::Sequence(scene).Append(Tween::LocalMoveY(node, 5, 0.5f)));
    // Destroys the target from inside a tween's own update. The insider belongs to the node and is
    // cancelled with it, while the outsider belongs to the scene and resumes normally.
    Tween::Progress(node, 1, [&node](float) { node.Destroy(); });
    Step(2);
    EXPECT_TRUE(outsider.IsDone());
    EXPECT_NO_THROW(outsider.GetResult());
    EXPECT_THROW(insider.GetResult(), TaskCancelled);
    RunFor(1);
    EXPECT_TRUE(sequence.IsDone());
}

TEST_F(TweenTest, ATweenThatThrowsIsLoggedOnceAndEnds) {
    const Task<> watching = Watch(scene, Tween::Progress(scene, 1, [](float) { throw std::runtime_error("no"); }));
    // Three frames, because a tween that kept running after its first throw would log more than
    // one error.
    Step(3);
    EXPECT_TRUE(watching.IsDone());
    EXPECT_EQ(errors.Take().size(), 1U);
}

}  // namespace
}  // namespace merrodale
