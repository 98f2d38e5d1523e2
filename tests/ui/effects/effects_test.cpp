/*
 * Raises requests on the effect channels and checks how many effects play, when they end and
 * whether their nodes are used again. The layouts built in the constructor listen to the fixture's
 * channels, and time moves by stepped frames, so the counts are exact for a given moment.
 */
#include <algorithm>

#include "engine/animation/particle_system.h"
#include "support/widget_fixture.h"
#include "ui/effects/game_effects_layout.h"
#include "ui/effects/screen_effects_layout.h"
#include "ui/kit/kit.h"

namespace merrodale {
namespace {

using enum GAME_EFFECT_TYPE;

class EffectsTest : public WidgetFixture {
protected:
    EffectsTest() {
        AddGameEffects(scene, world);
        kit::Icon("diamond").Named("Diamond").Pinned(0.3f, 0.05f).Build(canvas);
        AddFlyIns(canvas, canvas, false, flyIns);
        AddBursts(canvas, levelUps, buttons);
    }

    // An effect that has ended stays as an inactive child, ready for reuse, so active children are
    // the ones playing.
    long Playing(const char* layer = "GameEffects") {
        return std::ranges::count_if(scene.Require(layer).Children(), &Node::IsActive);
    }

    GameEffectManagerSE world;
    ShowCollectionEffectSE flyIns;
    LevelUpAnimationSE levelUps;
    LevelUpAnimationSE buttons;
};

TEST_F(EffectsTest, EveryWorldEffectButThePickMarkerEndsByItselfAndIsReused) {
    for (int round = 0; round < 2; ++round) {
        for (int type = 0; type <= static_cast<int>(SMALLTOWNREWARD); ++type) {
            world.Raise({static_cast<GAME_EFFECT_TYPE>(type), Vec3(0), "12"});
        }
        // Nine effects start in each round. The marker from the first round still stands in the
        // second, which makes ten.
        EXPECT_EQ(Playing(), 9 + round);
        RunFor(3);
        EXPECT_EQ(Playing(), 1 + round);
    }
    // Eight nodes served both rounds and each round left a marker: 8 + 2 = 10.
    EXPECT_EQ(scene.Require("GameEffects").ChildCount(), 10);
}

TEST_F(EffectsTest, ARequestWithinItsTypesIntervalIsDropped) {
    // Four frames are about 0.067 s, so the requests come at 0, 0.067 and 0.133 s. With an
    // interval of 0.1 s the second is dropped, and the third passes because a dropped request does
    // not restart the interval.
    for (const long expected : {1, 1, 2}) {
        world.Raise({LEVELUP, Vec3(0), "", 0.1f});
        EXPECT_EQ(Playing(), expected);
        Step(4);
    }
}

TEST_F(EffectsTest, AMarkerEndsWhenItsOwnerClosesItOrIsDestroyed) {
    Node& first = scene.AddChild();
    Node& second = scene.AddChild();
    world.Raise({PICK, Vec3(0), "", 0, &first});
    world.Raise({PICK, Vec3(0), "", 0, &second});
    // Without a position, the request closes this owner's marker.
    world.Raise({PICK, &first});
    EXPECT_EQ(Playing(), 1);
    second.Destroy();
    Step(2);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(EffectsTest, RewardsFlyToTheirCounterAndLeaveNothingBehind) {
    const Vec2 from(200, -500);
    flyIns.Raise({SHOW_COLLECTION_EFFECT_TYPE::DIAMOND, Vec3(from, 0), 20});
    const Handle<ParticleSystem> flight = canvas.Require("Flight").Get<ParticleSystem>();
    EXPECT_EQ(flight->Particles().size(), 20U);
    Vec2 lastSeen(0);
    // The handle turns false once the flight is gone, so lastSeen keeps the first particle's place
    // from its final frame.
    for (int frame = 0; frame < 120 && flight; ++frame, Step())
        lastSeen = from + Vec2(flight->Particles()[0].position);
    EXPECT_FALSE(flight);
    EXPECT_LT(glm::distance(lastSeen, CanvasPositionOf(canvas.Require("Diamond"))), 1);
}

TEST_F(EffectsTest, OneSourceGetsOneBurstInEachPause) {
    // Requests come at 0, 0.25 and 0.5 s, and the first burst still plays when the third request
    // starts another.
    for (const long expected : {1, 1, 2}) {
        levelUps.Raise({"button"});
        EXPECT_EQ(Playing("LevelUpAnimations"), expected);
        RunFor(0.25f);
    }
    buttons.Raise({"one"});
    buttons.Raise({"another"});
    EXPECT_EQ(Playing("ButtonAnimations"), 2);
    RunFor(1);
    EXPECT_EQ(Playing("LevelUpAnimations") + Playing("ButtonAnimations"), 0);
}

}  // namespace
}  // namespace merrodale
