/*
 * Checks what trigger bodies and rays report about tagged boxes: contacts that begin, contacts
 * that end because the other node is gone, and the order and filtering of hits.
 */
#include "engine/world/trigger_body.h"

#include "engine/world/box_collider.h"
#include "support/engine_fixture.h"

namespace merrodale {
namespace {

class ColliderTest : public EngineFixture {
protected:
    Node& AddBox(const std::string& tag, Vec3 position, Vec3 size) {
        Node& node = scene.AddChild(tag);
        node.SetPosition(position);
        node.Add<BoxCollider>(size, Vec3(0), tag);
        return node;
    }
};

TEST_F(ColliderTest, AFastBodyTouchesAThinColliderOfItsTagOnce) {
    AddBox("end", {0, 0, 10}, {1, 1, 0.01f});
    AddBox("other", {0, 0, 5}, Vec3(1));
    auto& body = scene.AddChild().Add<TriggerBody>(Vec3(0.1f), std::vector<std::string>{"end"});
    std::vector<std::string> touched;
    body.entered.Subscribe(scene, [&](const Handle<Node>& other) { touched.push_back(other->Name()); });
    // To reach z = 10 within five steps the body must cover about 2 units a step, far more than
    // the 0.01 the box is thick, so testing just the positions it stops at would miss it.
    body.velocity = {0, 0, 400};
    Step(5);
    EXPECT_EQ(touched, std::vector<std::string>{"end"});
    EXPECT_EQ(body.ContactCount(), 0);
}

TEST_F(ColliderTest, ASensorNoticesThatItsVisitorWasDestroyed) {
    // Spans x from 0.7 to 1.7 and so overlaps the door, which ends at 1.
    Node& guest = AddBox("guest", {1.2f, 0, 0}, Vec3(1));
    auto& door = scene.AddChild().Add<TriggerBody>(Vec3(2), std::vector<std::string>{"guest"});
    int exits = 0;
    door.exited.Subscribe(scene, [&] { ++exits; });
    Step(2);
    EXPECT_EQ(door.ContactCount(), 1);
    guest.Destroy();
    Step(3);
    EXPECT_EQ(exits, 1);
}

TEST_F(ColliderTest, ARayHitsTurnedBoxesOnItsLayersNearestFirst) {
    AddBox("a far", {0, 0, 20}, Vec3(2));
    // The quarter turn lays its length of 8 along x, from -1 to 7, across the ray; its near face
    // is then at z = 10 - 1 = 9.
    AddBox("turned", {3, 0, 10}, {2, 2, 8}).SetLocalEuler({0, 90, 0});
    AddBox("hidden", {0, 0, 3}, Vec3(2)).SetActive(false);
    AddBox("masked", {0, 0, 5}, Vec3(2)).SetLayer(4);
    AddBox("out of reach", {0, 0, 40}, Vec3(2));
    const auto hits = Raycast(engine, Vec3(0), kForward, 30, 1);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider->Tag(), "turned");
    EXPECT_NEAR(hits[0].point.z, 9, 1e-4);
}

}  // namespace
}  // namespace merrodale
