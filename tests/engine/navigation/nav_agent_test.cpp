/*
 * Sends an agent across a small floor plan and checks its route, its time of travel and how often
 * it reports arrival. The plan forces a choice: a door that only one mask may use, or a detour
 * round the wall's end. The agent moves as frames are stepped, and arrivals counts the reports.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_surface.h"
#include "support/engine_fixture.h"

namespace merrodale {
namespace {

constexpr GraphMask kVehicles = 1;
constexpr GraphMask kPeople = 2;

/// A wall along z, open at its +z end, with a door for people in the middle; and a walled-off corner.
class NavAgentTest : public EngineFixture {
protected:
    NavAgentTest() {
        // Centre, size and turn describe an obstacle: the second, 8 long and turned by 90 degrees,
        // covers z from 2 to 10. The first ends at -2, so the people's area fills a gap 4 wide.
        scene.Add<NavSurface>(
            FloorPlan{.min = {-20, -20},
                      .max = {20, 20},
                      .obstacles = {{{0, -11}, {1, 18}}, {{0, 6}, {8, 1}, 90}, {{16, -16}, {16, 1}, -45}},
                      .areas = {{{{0, 0}, {2, 4}}, kPeople}}});
        walker.SetPosition({-5, 1, 0});
        agent.maxSpeed = 10;
        agent.arrived.Subscribe(scene, [this] { ++arrivals; });
    }

    float SecondsToArrive() {
        const double start = engine.Time();
        // The limit on frames turns an agent that never arrives into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 1000 && agent.HasDestination(); ++frame)
            Step();
        return static_cast<float>(engine.Time() - start);
    }

    Node& walker = scene.AddChild();
    NavAgent& agent = walker.Add<NavAgent>();
    int arrivals = 0;
};

TEST_F(NavAgentTest, TakesTheShortestWayThatItsMaskAllows) {
    agent.graphMask = kPeople;
    agent.SetDestination(Vec3(5, 0, 0));
    EXPECT_NEAR(SecondsToArrive(), 1, 0.05);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(5, 1, 0)), 1e-3);
    EXPECT_GT(walker.Forward().x, 0.99f);

    agent.graphMask = kVehicles;
    agent.SetDestination(Vec3(-5, 0, 0));
    // Round the wall's end at z = 10 the way is at least 2 * sqrt(25 + 100), about 22.4 units or
    // 2.24 seconds, and keeping clear of the wall adds some.
    EXPECT_NEAR(SecondsToArrive(), 2.45, 0.15);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(-5, 1, 0)), 1e-3);
}

TEST_F(NavAgentTest, ArrivesOnceAndOnALaterFrameWhereverItIsSent) {
    const Vec3 here = walker.Position();
    // In turn: where it already stands, a point inside the wall, one far off the floor and one in
    // the closed corner.
    for (const Vec3 destination : {here, Vec3(0, 0, -10), Vec3(500, 0, 3), Vec3(19, 0, -19)}) {
        arrivals = 0;
        // Sets the destination from a timer, in the middle of a frame, so a report within that
        // same frame would be caught.
        scene.After(0, [&] { agent.SetDestination(destination); });
        Step();
        EXPECT_EQ(arrivals, 0);
        RunFor(10);
        EXPECT_EQ(arrivals, 1);
    }
    EXPECT_GT(glm::distance(walker.Position(), Vec3(19, 1, -19)), 4);
}

TEST_F(NavAgentTest, WaitsWhileItCannotMoveAndFollowsANewAndMovingTarget) {
    Node& store = scene.AddChild();
    agent.SetDestination(Vec3(-5, 0, 15));
    RunFor(0.5f);
    agent.canMove = false;
    agent.SetDestination(store, {-8, 0, 0});
    const Vec3 stopped = walker.Position();
    RunFor(3);
    EXPECT_EQ(walker.Position(), stopped);

    agent.canMove = true;
    Step(5);
    store.SetPosition({0, 0, -10});
    // Gives the agent one frame to see the new place; once the store is gone, it still walks to
    // that place plus the offset.
    Step();
    store.Destroy();
    RunFor(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(-8, 1, -10)), 1e-3);
}

}  // namespace
}  // namespace merrodale
