/*
 * Draws widgets into a bitmap and reads single pixels back, and counts how often pictures are
 * made, to check clipping, fading, outlines and the reuse of pictures. Sources registered under a
 * prefix such as "solid:" let a test decide what a picture looks like or how long it takes to
 * make. The atlas that packs pictures into pages is tested by itself.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/render/renderer.h"
#include "engine/widgets/atlas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite_library.h"
#include "engine/widgets/widget_renderer.h"
#include "support/widget_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WidgetDrawing : public WidgetFixture {
protected:
    static Widget& AddBlock(Node& parent, Color color, Vec2 size, Vec2 corner) {
        Widget& widget = AddWidget(parent, size, corner);
        widget.GetNode().Add<Panel>().color = color;
        return widget;
    }

    SpriteLibrary& sprites = engine.Service<SpriteLibrary>();
};

TEST_F(WidgetDrawing, EverySpriteFileDrawsSomething) {
    for (const std::string& name : sprites.FileSprites()) {
        const Bitmap bitmap = sprites.Rasterize(name, 32, 64).bitmap;
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a > 0; })) << name;
    }
    for (int index = 0; index <= 32; ++index) {
        EXPECT_NE(sprites.InlineSprite(index), "");
    }
}

TEST_F(WidgetDrawing, MissingSpriteIsAnErrorWithoutDrawing) {
    Image& image = canvas.AddChild().Add<Image>("nothing");
    image.SetSprite("model:props/nothing");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("nothing"), HasSubstr("props/nothing")));
}

TEST_F(WidgetDrawing, ClipsFadesFillsAndOutlines) {
    constexpr Pixel kBlue{0, 0, 255, 255};
    constexpr Pixel kRed{255, 0, 0, 255};
    sprites.AddSource("solid:", {.has = [](const std::string&) { return true; },
                                 .draw = [&](const std::string&, int side) { return Bitmap(side, side, kRed); }});
    AddBlock(canvas, Color::Hex(0x0000FF), Screen::kReferenceSize, {0, 0});
    Widget& window = AddWidget(canvas, {100, 100}, {0, 0});
    window.clips = true;
    // The block is 300 wide but its window clips at 100, so (50, 150) shows the blue behind.
    AddBlock(window.GetNode(), Color::Hex(0xFF0000), {300, 300}, {0, 0});
    Node& group = canvas.AddChild();
    group.SetOpacity(0.5f);
    AddBlock(group, Color::Hex(0xFF0000), {100, 100}, {400, 0});
    AddWidget(canvas, {200, 200}, {100, 500}).GetNode().Add<Image>("solid:red").fillAmount = 0.5f;

    const Bitmap picture = engine.Service<Renderer>().Capture();
    EXPECT_EQ(picture.At(50, 50), kRed);
    EXPECT_EQ(picture.At(50, 150), kBlue);
    // Half of 255 red over half of 255 blue leaves about 128 of each.
    EXPECT_NEAR(picture.At(450, 50).r, 128, 2);
    EXPECT_NEAR(picture.At(450, 50).b, 128, 2);
    // The image spans x from 100 to 300 and is filled halfway, so red ends at 200; x = 97 lies
    // outside the image and shows its outline.
    EXPECT_EQ(picture.At(150, 600), kRed);
    EXPECT_EQ(picture.At(250, 600), kBlue);
    EXPECT_EQ(picture.At(97, 600), (Pixel{0x25, 0x23, 0x50, 0xFF}));
}

TEST_F(WidgetDrawing, TheWindowPutsOffSlowPicturesButACaptureHasThemAll) {
    int made = 0;
    sprites.AddSource("slow:", {.has = [](const std::string&) { return true; },
                                .draw =
                                    [&](const std::string&, int side) {
                                        ++made;
                                        // Long enough to use up the time a window frame spends on
                                        // new pictures, so one is made per frame. A capture waits
                                        // for the rest: 1, 2, then all 5.
                                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                        return Bitmap(side, side);
                                    }});
    for (int i = 0; i < 5; ++i) {
        AddWidget(canvas, {50, 50}, {0, 0}).GetNode().Add<Image>("slow:" + std::to_string(i));
    }

    Renderer& renderer = engine.Service<Renderer>();
    renderer.DrawToWindow();
    EXPECT_EQ(made, 1);
    renderer.DrawToWindow();
    EXPECT_EQ(made, 2);
    renderer.Capture();
    EXPECT_EQ(made, 5);

    // What was on show does not blink when it has to be made again.
    engine.Service<WidgetRenderer>().ForgetPictures();
    renderer.DrawToWindow();
    // All five are made again in one frame, 5 + 5, although each is slow.
    EXPECT_EQ(made, 10);
}

TEST(Atlas, RegionsNeverOverlapAndAreForgottenOnlyWhenPagesPileUp) {
    Atlas atlas;
    std::vector<Atlas::Region> regions;
    // Trimming before each addition must forget nothing while there are fewer than five pages, or
    // "0" would be missing after the loop. The trim that follows the loop, with five pages, does
    // drop it.
    while (atlas.PageCount() < 5) {
        atlas.Trim();
        const int number = static_cast<int>(regions.size());
        // The sizes vary from 300 to 699 by 200 to 699 but are the same in each run: number 11
        // gives 300 + 407 % 400 = 307 by 200 + 1001 % 500 = 201.
        const Atlas::Region added =
            atlas.Add(std::to_string(number), Bitmap(300 + number * 37 % 400, 200 + number * 91 % 500), {});
        EXPECT_TRUE((Rect{{0, 0}, {1, 1}}.Contains(added.uv)));
        for (const Atlas::Region& other : regions) {
            // Regions on different pages may share coordinates.
            EXPECT_TRUE(other.page != added.page || other.uv.Intersection(added.uv).IsEmpty());
        }
        regions.push_back(added);
    }
    EXPECT_TRUE(atlas.Find("0"));
    atlas.Trim();
    EXPECT_FALSE(atlas.Find("0"));
}

}  // namespace
}  // namespace merrodale
