/*
 * Builds small trees of widgets and compares their places on screen with sums done by hand.
 * ExpectRect asks for a widget's rectangle anew each time, so a test can change a property and
 * check again without a step between. Layout places count from the top left with y downwards,
 * while node positions have y upwards. The box of the fixture takes its size from its content
 * until a test sets one.
 */
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "engine/widgets/world_canvas.h"
#include "support/widget_fixture.h"

namespace merrodale {
namespace {

class LayoutTest : public WidgetFixture {
protected:
    void ExpectRect(const Widget& widget, Vec2 corner, Vec2 size) {
        // Throws if the widget has no place on screen, which ends the test.
        const Rect rect = ScreenRectOf(widget.GetNode()).value();
        EXPECT_LT(glm::distance(rect.corner, corner) + glm::distance(rect.size, size), 0.05f)
            << fmt::format("it is at {},{} and {}x{}", rect.corner.x, rect.corner.y, rect.size.x, rect.size.y);
    }

    Widget& box = AddWidget(canvas, Vec2(Widget::kAuto), Vec2(0));
};

TEST_F(LayoutTest, RowSharesSpareRoomAndSkipsHiddenAndPinnedChildren) {
    box.flow = Flow::kRow;
    box.size.x = 1000;
    box.padding = 10;
    box.gap = 20;
    AddWidget(box.GetNode(), {100, 80});
    AddWidget(box.GetNode(), {500, 500}).SetActive(false);
    Widget& badge = AddWidget(box.GetNode(), {40, 400});
    badge.pin = {1, 0};
    Widget& one = AddWidget(box.GetNode());
    Widget& two = AddWidget(box.GetNode());
    one.grow = 1;
    two.grow = 2;

    // Padding, the fixed child and two gaps take 20 + 100 + 40 of the 1000. The other 840 are
    // shared 1 to 2, as 280 and 560. The height is 80 plus padding, so the pinned badge does not
    // stretch the row.
    ExpectRect(box, {0, 0}, {1000, 100});
    ExpectRect(one, {130, 10}, {280, 80});
    ExpectRect(two, {430, 10}, {560, 80});
    // The badge is centred on the top right corner of the box.
    ExpectRect(badge, {980, -200}, {40, 400});

    one.minSize.x = 600;
    // The minimum of 600 comes first, and the other child gets the remaining 840 - 600 = 240.
    ExpectRect(two, {750, 10}, {240, 80});
}

// As a number written out in full would: it shrinks into what its row can spare rather than widen the page and push
// the button beneath it aside.
TEST_F(LayoutTest, TextWithTooLittleRoomShrinksRatherThanPushItsNeighbours) {
    box.flow = Flow::kColumn;
    box.size.x = 1000;
    Widget& row = AddWidget(box.GetNode());
    row.flow = Flow::kRow;
    AddWidget(row.GetNode(), {400, 100});
    Widget& words = AddWidget(row.GetNode());
    Text& text = words.GetNode().Add<Text>(TextStyle{.size = 40});
    text.SetText(std::string(120, '9'));
    Widget& button = AddWidget(box.GetNode(), {300, 100});

    ExpectRect(row, {0, 0}, {1000, 100});
    ExpectRect(words, {400, 0}, {600, 100});
    // At y = 100 the button sits right under the row, so the long text has not made the row
    // taller.
    ExpectRect(button, {350, 100}, {300, 100});
    // The box alone could be right while the glyphs run out of it, so the drawn width is checked
    // too, with 1 to spare for rounding.
    EXPECT_LE(text.Extent({600, 100}).size.x, 601);
}

TEST_F(LayoutTest, GridRowsFollowTheirTallestCellEvenWhenItWraps) {
    box.flow = Flow::kGrid;
    box.columns = 2;
    box.size.x = 410;
    box.gap = 10;
    AddWidget(box.GetNode(), {50, 50});
    box.GetNode().AddChild().Add<Text>(TextStyle{.size = 40, .wraps = true}).SetText("harvest harvest harvest");
    Widget& third = AddWidget(box.GetNode(), {Widget::kAuto, 30});

    // Each column is (410 - 10) / 2 = 200 wide. There the text takes three lines, 150 in all, and
    // the gap puts the next row at 160.
    ExpectRect(third, {0, 160}, {200, 30});
}

TEST_F(LayoutTest, CanvasScalesToTheScreenAndHonoursTheSafeArea) {
    engine.Service<Viewport>().size = {720, 960};
    screen.unsafeEdges = {0, 30, 0, 10};
    box.anchor = {};
    box.keepsToSafeArea = true;
    Widget& corner = AddWidget(box.GetNode(), {100, 100});
    corner.anchor = {Align::kEnd, Align::kEnd};

    // The scale is the smaller of 720 / 1080 and 960 / 1920, so 0.5, and the corner of 100 becomes
    // 50. The unsafe edges are in screen pixels and are not scaled: 960 - 30 - 10 = 920.
    ExpectRect(box, {0, 30}, {720, 920});
    ExpectRect(corner, {670, 900}, {50, 50});
}

TEST_F(LayoutTest, NodeTransformOffsetsTheLaidOutPlaceAndCanBeSolvedFor) {
    box.size = {200, 100};
    box.GetNode().SetLocalPosition({300, -500, 0});
    box.GetNode().SetLocalScale(2);
    box.GetNode().SetLocalEuler({0, 0, 90});
    Widget& rightEnd = AddWidget(box.GetNode(), {20, 20});
    rightEnd.anchor.x = Align::kEnd;
    // The box's middle moves from (100, 50) to (400, 550). The child's middle is 90 right of it,
    // which the scale doubles and the turn points upwards: (400, 370).
    ExpectRect(rightEnd, {380, 350}, {40, 40});

    // Hidden on purpose: the place must be found for a widget that is not shown yet.
    rightEnd.SetActive(false);
    SetCanvasPosition(rightEnd.GetNode(), {0, 100});
    // Canvas positions count from the middle, (540, 960), with y upwards, so (0, 100) is (540,
    // 860) on screen.
    ExpectRect(rightEnd, {520, 840}, {40, 40});
    EXPECT_NEAR(CanvasPositionOf(rightEnd.GetNode()).y, 100, 0.01f);
}

TEST_F(LayoutTest, WorldCanvasFollowsItsPointWhileACameraSeesIt) {
    Camera& camera = scene.AddChild().Add<Camera>();
    camera.orthographicSize = 19.2f;
    Widget& marker = AddWidget(scene, {100, 40});
    marker.GetNode().Add<WorldCanvas>();
    marker.GetNode().SetPosition({0, 2, 10});
    // Half the height, 960, spans 19.2 units, so a unit is 50 pixels and the point lies 100 above
    // the middle.
    ExpectRect(marker, {490, 840}, {100, 40});

    camera.orthographicSize = 4.8f;
    // The view is now four times closer, so the point moves to 400 above the middle, but the
    // marker grows by 1.3 only.
    ExpectRect(marker, {475, 534}, {130, 52});

    camera.layerMask = 0;
    // A camera that draws no layer does not see the marker, so it has no rectangle at all.
    EXPECT_FALSE(ScreenRectOf(marker.GetNode()));
}

}  // namespace
}  // namespace merrodale
