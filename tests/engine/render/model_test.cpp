/*
 * Writes small JSON models through Define, has the ModelLibrary build them, and compares the
 * result with counts, volumes and positions worked out by hand. Get yields the parts of a model
 * without meshes, and WithMeshes builds the triangles too. A name may carry parameters after a
 * question mark, as in "test/inner?theme=test/themed". Mistakes in a model do not throw: they
 * reach the fixture's error log, which Take reads and empties. The last test turns from written
 * models to the game's own assets.
 */
#include "engine/render/model.h"

#include "engine/render/graphics_device.h"
#include "model_fixture.h"

namespace merrodale {
namespace {

using ModelTest = ModelFixture;

/// Negative when the faces look inwards.
float Volume(const ModelAsset& model) {
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle. For a
    // closed mesh the sum is the same wherever the model stands; with a face missing it depends on
    // the distance to the origin. Just the first part is measured.
    float volume = 0;
    for (const Mesh& mesh : model.parts.front().meshes) {
        const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
        // Indices come in threes, one triangle each, and their order gives the sign.
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
    }
    return volume;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndCostWhatTheGuideSays) {
    struct Case {
        const char* shape;
        int triangles;
        float volume;
    };
    // The figures follow from the shapes. A bevelled box has 12 face, 24 edge and 8 corner
    // triangles, 44 in all. A four-sided cylinder of radius 1 stands on a square of area 2, so a
    // height of 2 gives volume 4. The polygon is an L of area 3 and height 2: 6 sides of 2
    // triangles and two caps of 4 make 20.
    const Case cases[] = {
        {R"("box": [1, 2, 3], "bevel": 0)", 12, 6},
        {R"("box": [1, 2, 3], "bevel": 0.1)", 44, 5.885f},
        {R"("box": [1, 2, 3], "bevel": 0, "mirror": "x")", 24, 12},
        {R"("cylinder": [1, 2], "sides": 4)", 16, 4},
        {R"("cone": [1, 3], "sides": 4)", 8, 2},
        {R"("sphere": 1)", 100, 3.66f},
        {R"("tube": [[0, 0, 0], [0, 0, 2]], "radius": 1, "sides": 4)", 12, 4},
        {R"("polygon": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "height": 2)", 20, 6},
        {R"("profile": [[0, 0], [2, 0], [1, 1], [2, 2], [0, 2]], "depth": 1)", 16, 3},
    };
    int index = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shape);
        const std::string name = fmt::format("solid{}", index++);
        Define(name, fmt::format(R"({{{}, "at": [3, 4, 5]}})", each.shape));  // Off the origin, where a hole shows.
        const ModelAsset& model = models.WithMeshes("test/" + name);
        EXPECT_EQ(model.Triangles(), each.triangles);
        // The expected volumes are positive, so a solid turned inside out fails here even when its
        // size is right.
        EXPECT_NEAR(Volume(model), each.volume, 0.01f);
    }
}

TEST_F(ModelTest, EachLayerOfTheGroundIsAMeshOfItsOwn) {
    // The ground is drawn from its top layer down. A wide sheet sharing a mesh with the long strips above it would be
    // taken for the top layer, and coloured under everything that covers it.
    Define("floor", R"({"static": true, "color": "grass", "shapes": [
        {"rect": [400, 400], "at": [0, -0.08, 0]}, {"rect": [30, 2], "at": [0, 0.01, 0]}, {"rect": [2, 30], "at": [5, 0.01, 0]}
    ]})");
    // The two strips share a height and so a mesh, which leaves two meshes for three rects.
    // Sorting keeps the test free of the order in which the meshes are stored.
    std::vector<float> tops;
    for (const Mesh& mesh : models.WithMeshes("test/floor").parts.front().meshes) {
        EXPECT_EQ(mesh.kind, Mesh::Kind::kGround);
        tops.push_back(mesh.bounds.high.y);
    }
    std::ranges::sort(tops);
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_NEAR(tops[0], -0.08f, 1e-4f);
    EXPECT_NEAR(tops[1], 0.01f, 1e-4f);
}

TEST_F(ModelTest, ExpressionsPlaceParts) {
    // The library's rules show in the results: subtraction groups from the left, a negative index
    // counts from the end, sin takes degrees, and % takes the sign of the divisor. So the fifth
    // case is 6 + 5 + 2 = 13, as -7 % 3 gives 2 where C++ would give -1.
    const std::pair<const char*, float> cases[] = {
        {"1 + 2 * 3 - -4 / 2", 9},
        {"10 - 3 - 2", 5},
        {"size > 1 && kind == 'royal' ? 7 : 8", 7},
        {"!size || 0 ? 1 : size <= 2 ? 2 : 3", 2},
        {"[4, 5, 6][-1] + len(kind) + -7 % 3", 13},
        {"(mix(#000000, paint, 0.5) * 255)[0]", 122},
        {"max(floor(2.7), abs(-1)) * sin(30)", 1},
    };
    int index = 0;
    for (const auto& [expression, expected] : cases) {
        const std::string name = fmt::format("sum{}", index++);
        Define(name, fmt::format(R"({{"params": {{"size": 1, "kind": "'plain'", "paint": "blue"}},
                                     "part": "p", "at": ["{}", 0]}})",
                                 expression));
        // The values in the name replace the defaults, so size is 2 here and not 1.
        const ModelAsset& model = models.Get("test/" + name + "?size=2&kind=royal&paint=red");
        EXPECT_NEAR(model.parts.back().position.x, expected, 1e-3f) << expression;
    }
}

TEST_F(ModelTest, PartsBecomeObjectsWithoutMeshesOrGraphics) {
    Define("arm", R"({"part": "hand", "at": [0, -1, 0], "hidden": true})");
    Define("doll", R"({"scale": 2, "shapes": [
        {"box": 1},
        {"mirror": "x", "part": "arm_{side > 0 ? 'left' : 'right'}", "at": [1, 3, 0], "rot": 90, "use": "arm"}]})");

    Node& doll = SpawnModel(scene, "test/doll").GetNode();

    EXPECT_EQ(doll.Name(), "doll");
    // The model's scale of 2 applies to offsets at both levels: the arm stands at 2 * (1, 3, 0),
    // and the hand hangs 2 * 1 below it, which gives (2, 4, 0). The mirrored copy has side below
    // 0, so it takes the name arm_right and a negative x.
    ExpectNear(doll.Require("arm_left/hand").Position(), {2, 4, 0});
    ExpectNear(doll.Require("arm_right/hand").Position(), {-2, 4, 0});
    ExpectNear(doll.Require("arm_right").Forward(), {-1, 0, 0});
    // The scale goes into the positions, and the nodes themselves keep a scale of 1.
    ExpectNear(doll.Require("arm_right").LocalScale(), Vec3(1));
    EXPECT_FALSE(doll.Require("arm_left/hand").IsActive());
    EXPECT_FALSE(models.Get("test/doll").hasMeshes);
    // Spawning must not bring up a graphics device, so that a scene can run where there is none.
    EXPECT_EQ(engine.FindService<GraphicsDevice>(), nullptr);
}

TEST_F(ModelTest, DiceFallTheSameWithAndWithoutMeshes) {
    Define("wood", R"json({"scatter": [[0, 0], [9, 9]], "shapes": [
        {"blob": "rand(1, 2)"},
        {"if": "rand(0, 1) < 0.5", "part": "tree", "color": "any([red, blue])", "at": "rand(0, 1), 0", "box": 1}]})json");
    // Taken by value, so that building the meshes next cannot change the parts counted here.
    const ModelAsset partsOnly = models.Get("test/wood");
    const ModelAsset& whole = models.WithMeshes("test/wood");

    // The scatter makes 9 * 9 = 81 copies, and each has an even chance of a tree: about 40, give
    // or take 4.5. The limits allow 25 to 54 trees beside the root part.
    EXPECT_GT(partsOnly.parts.size(), 25u);
    EXPECT_LT(partsOnly.parts.size(), 56u);
    // A blob has 20 triangles and a tree 44. The number of trees comes from the pass without
    // meshes, so the sum holds only if both passes draw the same random numbers.
    EXPECT_EQ(whole.Triangles(), 81 * 20 + static_cast<int>(partsOnly.parts.size() - 1) * 44);
}

TEST_F(ModelTest, AThemeReachesUsedModelsAndAVariableDoesNot) {
    Define("inner", R"({"rect": 1, "color": "grass"})");
    Define("themed", R"({"theme": {"grass": "#102030"}, "use": "inner"})");
    Define("plain", R"({"let": {"grass": "#102030"}, "use": "inner"})");
    const auto red = [&](const char* name) {
        return models.WithMeshes(name).parts[0].meshes.at(0).vertices[0].color[0];
    };

    EXPECT_EQ(red("test/themed"), 0x10);
    EXPECT_EQ(red("test/inner?theme=test/themed"), 0x10);
    // The variable of the outer model stays out of the used one, which keeps the red of the
    // standard grass.
    EXPECT_EQ(red("test/plain"), 0x87);
}

TEST_F(ModelTest, AThemesStandInsReplaceAModelAndItsUses) {
    Define("post", R"({"rect": 1})");
    Define("lamp", R"({"part": "light", "rect": 1})");
    Define("street", R"({"use": "post"})");
    Define("night", R"({"swaps": {"test/post": "test/lamp"}, "use": "street"})");

    // Three ways lead to the swap: the night model uses the street, the street takes the night as
    // its theme, and the post itself is asked for under that theme.
    for (const char* name : {"test/night", "test/street?theme=test/night", "test/post?theme=test/night"}) {
        EXPECT_EQ(models.WithMeshes(name).parts.back().name, "light") << name;
    }
    // Asked for last and without a theme, the street must still hold the plain post, which adds no
    // part to the root.
    EXPECT_EQ(models.WithMeshes("test/street").parts.size(), 1u);
}

TEST_F(ModelTest, AMistakeIsLoggedOnceWithItsFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shapes": [{"box": 1}, {"bocks": 1}]})", "models/test/bad.json/bad/shapes[1]/bocks: unknown field"},
        {R"({"box": "1 +"})", "bad/box: expected a value"},
        {R"({"box": [1, 2]})", "bad/box: expected 3 numbers"},
        {R"({"box": "1 / 0"})", "bad/box: the number is not finite"},
        {R"({"box": 1, "color": "mauve"})", "bad/color: unknown name \"mauve\""},
        {R"({"box": 1, "repeat": 1e9})", "bad/repeat: too many copies"},
        {R"({"use": "nothing"})", "there is no model test/nothing"},
        {R"({"use": "bad"})", "uses itself"},
        {R"({"use": "studio/floor", "with": {"size": 2}})", "no parameter \"size\""},
        {R"({"box": )", "models/test/bad.json"},
    };
    for (const auto& [description, message] : cases) {
        Define("bad", description);
        // Every case rewrites the same file, so a new library is needed to read it afresh.
        ModelLibrary fresh(assets);
        // One bad field empties the whole model: the first case has a good box too, and still no
        // triangles.
        EXPECT_EQ(fresh.WithMeshes("test/bad").Triangles(), 0);
        // The second request must add nothing to the log.
        fresh.WithMeshes("test/bad");
        const std::vector<std::string> logged = errors.Take();
        ASSERT_EQ(logged.size(), 1u) << description;
        EXPECT_NE(logged[0].find(message), std::string::npos) << logged[0];
    }
}

void CollectThemeNames(const Json& json, std::set<std::string>& names) {
    // A theme may sit on the model or on any shape nested in it, hence the recursion. Models named
    // by "use" are not followed, as the caller visits every model anyway.
    if (const Json* theme = json.Find("theme")) {
        for (const auto& [name, value] : theme->AsObject())
            names.insert(name);
    }
    if (const Json* shapes = json.Find("shapes")) {
        for (const Json& entry : shapes->AsArray())
            CollectThemeNames(entry, names);
    }
}

TEST_F(ModelTest, EveryModelOfTheGameBuilds) {
    std::set<std::string> themeNames;
    for (const std::string& file : assets.List("models", ".json")) {
        const Json contents = assets.ReadJson(file);
        for (const auto& [name, model] : contents.AsObject())
            CollectThemeNames(model, themeNames);
    }

    const std::vector<std::string> names = models.Names();
    // With no names the loop below would pass without building anything.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names)
        models.WithMeshes(name);

    // A piece such as a fringe takes its colours from the theme of the figure that wears it, and is built with that.
    for (const std::string& error : errors.Take()) {
        // An error is let through only if it ends with an unknown name that some theme defines;
        // any other fails the test.
        EXPECT_TRUE(std::ranges::any_of(themeNames, [&](const std::string& name) {
            return error.ends_with("unknown name \"" + name + "\"");
        })) << error;
    }
}

}  // namespace
}  // namespace merrodale
