/*
 * Drives a ClipPlayer through small clips read from JSON and checks poses, signals and completion.
 * Time and drawing are apart here: RunFor moves the clock, while nodes take their pose only when
 * engine.beforeDraw is raised. Both channels write to one list, so a test can check the order of
 * what was heard.
 */
#include "engine/animation/clip_player.h"

#include "support/engine_fixture.h"

namespace merrodale {
namespace {

using Names = std::vector<std::string>;

class ClipPlayerTest : public EngineFixture {
protected:
    ClipPlayerTest() {
        arm.SetLocalPosition({0, 2, 0});
        player.AddClips(clips);
        player.completed.Subscribe(scene, [this](const std::string& name) { heard.push_back(name + " ended"); });
        player.signalled.Subscribe(scene, [this](const std::string& name) { heard.push_back(name); });
    }

    // The second leg runs 0.25 ahead of the first, missing.rx matches no node in the scene, and
    // the signals of work are not listed in order of time.
    const ClipSet clips = ReadClips(Json::Parse(R"({
        "raise": {"ease": "linear", "arm.y": [0, 4], "missing.rx": 90, "leg_a.show": {"0": 1, "0.25": 0}},
        "idle": {"loop": true, "ease": "linear", "signals": {"tick": 0.1}, "leg_*.x": {"keys": [0, 1], "stagger": 0.25}},
        "work": {"like": "raise", "length": 20, "signals": {"pop": 19, "push": 0, "finished": 20}}})"));
    Node& arm = scene.AddChild("body").AddChild("arm");
    Node& legA = scene.AddChild("leg_a");
    Node& legB = scene.AddChild("leg_b");
    ClipPlayer& player = scene.Add<ClipPlayer>();
    Names heard;
};

TEST_F(ClipPlayerTest, PosesFromRestOnlyWhenDrawnAndPutsBackWhatTheNextClipLeaves) {
    player.Play("raise");
    RunFor(0.5f);
    EXPECT_EQ(arm.LocalPosition().y, 2);
    engine.beforeDraw.Raise();
    // The keys count from the rest height: halfway from 0 to 4 is 2, and 2 at rest makes 4.
    EXPECT_NEAR(arm.LocalPosition().y, 4, 1e-3);
    EXPECT_FALSE(legA.IsActive());

    player.Play("idle");
    RunFor(1.5f);
    engine.beforeDraw.Raise();
    EXPECT_EQ(arm.LocalPosition().y, 2);
    EXPECT_TRUE(legA.IsActive());
    EXPECT_NEAR(legA.LocalPosition().x, 0.5f, 1e-3);
    EXPECT_NEAR(legB.LocalPosition().x, 0.75f, 1e-3);
}

TEST_F(ClipPlayerTest, CompletesQueuesAndLoopsWithoutEverBeingDrawn) {
    const Task<> raising = player.Play("raise");
    player.Queue("idle");
    RunFor(0.9f);
    EXPECT_FALSE(raising.IsDone());
    // 2.4 seconds in all: raise takes the first, which leaves 1.4 for idle and its ticks at 0.1
    // and 1.1.
    RunFor(1.5f);
    EXPECT_TRUE(raising.IsDone());
    EXPECT_EQ(player.Current(), "idle");
    EXPECT_EQ(heard, (Names{"raise ended", "tick", "tick"}));
}

TEST_F(ClipPlayerTest, AHandClockedClipSendsEverySignalOfAStepAndRunsPastItsEnd) {
    player.Hold("work");
    RunFor(1);
    EXPECT_EQ(player.Time(), 0);
    player.Advance(1);
    // Goes from 1 to 31 in one step, across the signals at 19 and 20; the time is not cut off at
    // the length.
    player.Advance(30);
    EXPECT_EQ(heard, (Names{"push", "pop", "finished"}));
    EXPECT_EQ(player.Time(), 31);
    // Halfway through 20 seconds the arm stands at 2 + 2 again, and jumping back sends no signal a
    // second time.
    player.SetTime(10);
    engine.beforeDraw.Raise();
    EXPECT_NEAR(arm.LocalPosition().y, 4, 1e-3);
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(ClipPlayerTest, MistakesAreNamedAndLeaveNobodyWaiting) {
    EXPECT_TRUE(player.Play("fly").IsDone());
    EXPECT_EQ(errors.Take().size(), 1U);
    try {
        ReadClips(Json::Parse(R"({"walk": {"leg.turn": 3}})"));
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_STREQ(error.what(), "walk/leg.turn: expected <part>.<property>");
    }
}

}  // namespace
}  // namespace merrodale
