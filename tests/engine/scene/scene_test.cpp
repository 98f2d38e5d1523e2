/*
 * Records what happens to nodes as lines of text and compares the lines with the expected order.
 * Tracer writes a line for each life-cycle hook, and Ticker adds the two per-frame ones. Both
 * write into the trace of the SceneTree fixture, which Take returns and empties, so that a check
 * covers what happened since the last one. Step runs frames, and work that is put off, such as
 * loading or destruction, shows only after it.
 */
#include <gmock/gmock.h>

#include "engine/scene/listener.h"
#include "engine/scene/node_pool.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Tracer : public Component {
public:
    explicit Tracer(Trace& trace) : trace(trace) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Public and with a string parameter, so that a test can also connect it to a channel.
    void Note(const std::string& what) { trace.push_back(GetNode().Name() + " " + what); }

private:
    Trace& trace;
};

// Kept apart from Tracer, so that tests with plain tracers see no line for every frame.
class Ticker : public Tracer {
public:
    using Tracer::Tracer;

private:
    void OnUpdate(float) override { Note("update"); }
    void OnLateUpdate(float) override { Note("late"); }
};

class SceneTree : public EngineFixture {
protected:
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneTree, HooksRunInOrderThroughHidingAndDestruction) {
    Node& a = scene.Instantiate("a", [this](Node& root) {
        root.Add<Ticker>(trace);
        root.AddChild("b").Add<Tracer>(trace);
    });
    Step();
    // Each stage covers the whole tree, parent first, before the next stage begins: b is created
    // before a is enabled.
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start", "a update",
                                    "a late"));
    a.SetActive(false);
    Step();
    // Hiding the parent leaves the child's own flag alone; only its state in the hierarchy
    // changes.
    EXPECT_TRUE(a.Child(0).IsActive());
    EXPECT_FALSE(a.Child(0).IsActiveInHierarchy());
    a.SetActive(true);
    // The frame run while hidden adds no update, and showing the nodes again does not start them a
    // second time.
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
    a.Child(0).Destroy();
    a.Destroy();
    Step();
    // Destroy takes effect at the end of the frame: a still gets its updates, and then both nodes
    // are disabled and destroyed.
    EXPECT_THAT(Take(), ElementsAre("a update", "a late", "b disable", "b destroy", "a disable", "a destroy"));
}

TEST_F(SceneTree, LoadsFinishOnALaterFrameWithScenesStartedAndTemplatesInactive) {
    SceneManager& scenes = engine.Scenes();
    scenes.Register("x", [this](Node& root) { root.Add<Tracer>(trace); });
    const auto loaded = scenes.LoadScene("x");
    const auto page = scenes.Instantiate("x", scene);
    const auto unknown = scenes.LoadScene("y");
    loaded.Then(scene, [this] { trace.push_back("loaded"); });
    // Nothing is built inside the calls themselves, not even for a scene that is ready at hand.
    EXPECT_THAT(trace, IsEmpty());
    Step();
    // The callback comes after the start hook, so it meets a scene that is already running. The
    // inactive page adds no lines, though it has a tracer as well.
    EXPECT_THAT(Take(), ElementsAre("x create", "x enable", "x start", "loaded"));
    EXPECT_FALSE(page.GetResult()->IsActive());
    // An unknown name does not throw at LoadScene; the error waits in the result until it is read.
    EXPECT_THROW(unknown.GetResult(), std::out_of_range);

    const Handle survivor = loaded.GetResult()->AddChild("survivor");
    scenes.KeepAcrossUnloads(*survivor);
    scenes.UnloadScene("x").Then(scene, [this] { trace.push_back("unloaded"); });
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("x disable", "x destroy", "unloaded"));
    // A handle turns false once its node is gone, so this shows that the kept child outlived its
    // scene.
    EXPECT_TRUE(survivor);
}

TEST_F(SceneTree, AListenerHearsOnlyWhileItsNodeIsActive) {
    Channel<std::string> channel;
    Tracer& tracer = scene.AddChild("a").Add<Tracer>(trace);
    Listen(channel, tracer, &Tracer::Note);
    // Drops the lines from adding the tracer.
    Take();
    tracer.SetActive(false);
    channel.Raise("hidden");
    tracer.SetActive(true);
    channel.Raise("shown");
    // What is raised while the node is hidden is lost, not delivered later.
    EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "a shown"));
    // The channel is a local and ends before the fixture does, so the engine shuts down while the
    // listener can still reach it.
    engine.Shutdown();
}

TEST_F(SceneTree, WorldPosesFollowTheParentAndSurviveAMove) {
    Node& cart = scene.AddChild("cart");
    Node& crate = cart.AddChild("crate");
    crate.SetLocalPosition({0, 0, 2});
    // Reads the world position before the cart moves, so that a remembered value would show up as
    // stale below.
    EXPECT_EQ(crate.Position(), Vec3(0, 0, 2));
    cart.SetLocalEuler({0, 90, 0});
    cart.SetLocalPosition({1, 0, 0});
    crate.SetParent(scene, true);
    // The quarter turn takes the crate's (0, 0, 2) to (2, 0, 0), and the cart adds (1, 0, 0). The
    // new parent must not change that place.
    EXPECT_LT(glm::distance(crate.LocalPosition(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(crate.Forward(), kRight), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -70, 35})), Vec3(20, -70, 35)), 1e-3f);
}

TEST_F(SceneTree, APoolReusesEachCopyOnceAndForgetsDestroyedOnes) {
    NodePool pool("spark", [](Node&) {});
    Node& first = pool.Take(scene);
    pool.GiveBack(first);
    pool.GiveBack(first);
    EXPECT_EQ(&pool.Take(scene), &first);
    // Given back twice, the node must still be handed out once, or two users would share it.
    EXPECT_NE(&pool.Take(scene), &first);
    pool.GiveBack(first);
    first.Destroy();
    // A destroyed node lives on until the end of the frame, so the pool has to check for doomed
    // nodes itself.
    EXPECT_FALSE(pool.Take(scene).IsDoomed());
}

}  // namespace
}  // namespace merrodale
