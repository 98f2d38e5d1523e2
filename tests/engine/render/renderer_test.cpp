/*
 * Draws small scenes and reads single pixels or triangle counts back to check projection, light,
 * shadows, culling and pictures of models. ColorAt projects a world point through the camera and
 * captures a new frame, so a change to the scene shows at the next call. The fixture's camera,
 * slab and ground are shared by the tests, and the two constants mark places that depend on the
 * slab's size and the camera's angle.
 */
#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/model_instances.h"
#include "engine/render/viewport.h"
#include "model_fixture.h"

namespace merrodale {
namespace {

class RendererTest : public ModelFixture {
protected:
    RendererTest() {
        engine.Service<Viewport>().size = {160, 200};
        camera.orthographicSize = 8;
        camera.background = Color::Hex(0x0000FF);
        camera.GetNode().SetLocalEuler({44, 215, 0});
        // Moves the camera back along its own view, so that it looks at the origin. Forward
        // depends on the angles, which must be set first.
        camera.GetNode().SetLocalPosition(camera.GetNode().Forward() * -60.0f);
        Define("ground", R"({"rect": 12, "color": "#C8C8C8", "static": true})");
        Define("slab", R"({"params": {"paint": "#FF0000"}, "box": [3, 0.2, 3], "at": [0, 3, 0], "color": "paint"})");
    }

    Pixel ColorAt(Vec3 point) {
        const glm::ivec2 pixel = camera.WorldToScreen(point);
        return renderer.Capture().At(pixel.x, pixel.y);
    }

    // The slab stands at height 3 and is 0.2 thick, so its top is at 3.2. The second point lies on
    // the ground where the slab's shadow falls.
    static constexpr Vec3 kSlabTop{0, 3.2f, 0};
    static constexpr Vec3 kSlabShadow{1.7f, 0, -2.1f};

    Camera& camera = scene.AddChild("Camera").Add<Camera>();
    Renderer& renderer = engine.Service<Renderer>();
};

TEST_F(RendererTest, ScreenPointsAndRaysAgreeInBothProjections) {
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        // The origin lies in the line of sight, so it lands in the middle of the 160 by 200 view.
        EXPECT_LT(glm::distance(camera.WorldToScreen(Vec3(0)), Vec2(80, 100)), 0.01f);
        const Vec2 east = camera.WorldToScreen({3, 0, 0});
        EXPECT_TRUE(east.x > 80 && east.y > 100) << "+x runs to the right and down";
        EXPECT_LT(glm::distance(camera.ScreenToRay(east).AtHeight(0).value(), Vec3(3, 0, 0)), 0.01f);
    }
}

TEST_F(RendererTest, AFrameShowsLitModelsTintedFadedAndGraded) {
    Model& slab = SpawnModel(scene, "test/slab?paint=#C86400");
    // No ground is spawned here, so the background shows beside the slab.
    EXPECT_EQ(ColorAt({-5, 0, 5}), (Pixel{0, 0, 255, 255}));
    const Pixel lit = ColorAt(kSlabTop);
    EXPECT_NEAR(lit.r, 200 * 1.04, 2);
    EXPECT_NEAR(lit.g, 100 * 1.02, 2);

    camera.grade.saturation = 0;
    // The paint has no blue, so red and blue can only meet if the grade turns the frame grey.
    EXPECT_NEAR(ColorAt(kSlabTop).r, ColorAt(kSlabTop).b, 1);
    camera.grade = {};

    slab.material.color = Color::Hex(0xFF0000);
    scene.SetOpacity(0.5f);
    const Pixel faded = ColorAt(kSlabTop);
    // The red tint removes the green. Half opacity then leaves half of the red and lets half of
    // the blue background through, 255 / 2 or about 128.
    EXPECT_NEAR(faded.r, lit.r / 2.0, 2);
    EXPECT_NEAR(faded.g, 0, 1);
    EXPECT_NEAR(faded.b, 128, 2);
}

TEST_F(RendererTest, MoversCastOnlyLiveShadowsAndTheCachedMapFollowsStaticModels) {
    // The roof has the slab's shape, so it shades the same point, but it counts as static.
    Define("roof", R"({"static": true, "use": "slab"})");
    SpawnModel(scene, "test/ground");
    const Pixel sunny = ColorAt(kSlabShadow);
    const auto isShaded = [&] { return ColorAt(kSlabShadow).r < sunny.r - 30; };

    SpawnModel(scene, "test/slab");
    EXPECT_TRUE(isShaded());
    renderer.SetShadowQuality(ShadowQuality::kCached);
    // The slab is still there, but as a mover it has no place in the cached map.
    EXPECT_FALSE(isShaded());
    Node& roof = SpawnModel(scene, "test/roof").GetNode();
    EXPECT_TRUE(isShaded());
    // Moving a static model must renew the cached map, or the old shadow would stay.
    roof.SetLocalPosition({-5, 0, 0});
    EXPECT_FALSE(isShaded());
}

TEST_F(RendererTest, OnlyWhatACameraSeesIsDrawn) {
    const auto triangles = [&] {
        // The count is that of the latest frame, so a frame is drawn first.
        renderer.Capture();
        return renderer.TrianglesInView();
    };
    auto& pile = scene.AddChild("Pile").Add<ModelInstances>("test/slab");
    for (const float x : {0.0f, 2.0f, 90.0f})
        pile.instances.push_back({glm::translate(Mat4(1), {x, 0, 0})});
    // The copy at x = 90 is out of view, which leaves two slabs of 44 triangles.
    EXPECT_EQ(triangles(), 2 * 44);

    pile.GetNode().SetLayer(3);
    // A mask of 1 holds layer 0 alone. The pile on layer 3 stays hidden from here on, so the later
    // counts are the town's.
    camera.layerMask = 1;
    EXPECT_EQ(triangles(), 0);

    Define("town", R"({"static": true, "grid": 50, "step": 3, "box": 1, "bevel": 0})");
    Model& town = SpawnModel(scene, "test/town");
    EXPECT_GT(triangles(), 30 * 12);
    // The town is one model of 50 * 50 boxes, yet under a twentieth of its triangles may be drawn:
    // it must be culled in pieces, not as a whole.
    EXPECT_LT(triangles(), 2500 * 12 / 20);
    town.SetActive(false);
    EXPECT_EQ(triangles(), 0);
}

TEST_F(RendererTest, ASharedMaterialScrollsItsStripes) {
    Define("belt", R"({"rect": 8, "color": "dark", "material": "belt", "stripes": 0.25})");
    SpawnModel(scene, "test/belt");
    const Pixel onStripe = ColorAt(Vec3(0));
    engine.Service<SharedMaterials>().Get("belt").textureOffset.y = 0.5f;
    EXPECT_LT(ColorAt(Vec3(0)).r, onStripe.r - 20);
    // At 0.25 stripes to a unit, an offset of 0.5 moves the pattern by 0.5 / 0.25 = 2 units, so
    // the colour once at the origin is now at z = 2.
    EXPECT_EQ(ColorAt({0, 0, 2}), onStripe);
}

TEST_F(RendererTest, APictureIsFramedByItsViewOnAClearGround) {
    Define(
        "skittle",
        R"({"params": {"size": 1}, "views": {"head": {"center": [0, 4, 0], "radius": 0.3}}, "unlit": true, "shapes": [
        {"shade": 9},
        {"cylinder": [0.5, 3.5], "color": "#00FF00"},
        {"sphere": 0.6, "at": [0, 4, 0], "color": "#FF0000"}]})");

    const Bitmap whole = renderer.DrawModel("test/skittle", 64);
    EXPECT_EQ(whole.At(32, 4), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(whole.At(32, 60), (Pixel{0, 255, 0, 255}));
    // Beside the cylinder the picture stays clear. The wide shade neither shows here nor widens
    // the frame, or the red ball would not reach the top.
    EXPECT_EQ(whole.At(12, 56), Pixel());
    // The head view has radius 0.3 inside a ball of 0.6, so red fills even this corner. The view
    // must be found wherever it stands among the parameters.
    for (const char* name :
         {"test/skittle?view=head", "test/skittle?size=1&view=head", "test/skittle?view=head&size=1"})
        EXPECT_EQ(renderer.DrawModel(name, 64).At(12, 56), (Pixel{255, 0, 0, 255})) << name;
}

}  // namespace
}  // namespace merrodale
