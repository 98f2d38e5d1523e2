/*
 * Feeds taps, drags and cancelled presses to buttons, scroll views and a recycling list, and
 * checks who answers. Buttons write into one shared list, and pointer events that no widget claims
 * add "world tap" or "world drag" to the same list, so its order tells who took which gesture. A
 * gesture that leaves no entry was swallowed on the way, and several tests rely on that.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/tap_blocker.h"
#include "engine/widgets/world_canvas.h"
#include "support/widget_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public WidgetFixture {
protected:
    PointerTest() {
        input.unclaimed.Subscribe(scene, [this](const PointerEvent& event) {
            if (event.phase == PointerEvent::Phase::kUp) heard.emplace_back(event.dragged ? "world drag" : "world tap");
        });
    }

    // Names the node as well as the entry it writes, so that tests can find the button again by
    // that name. The listener keeps its own copy, since the argument may be a temporary, as with
    // std::to_string.
    Button& AddButton(const Widget& widget, const std::string& name) {
        widget.GetNode().SetName(name);
        Button& button = widget.GetNode().Add<Button>();
        button.AddListener([this, name] { heard.push_back(name); });
        return button;
    }

    // A view 500 tall at the top left corner.
    ScrollView& AddScrollView() {
        Node& view = AddWidget(canvas, {500, 500}, {0, 0}).GetNode();
        Widget& content = AddWidget(view);
        content.flow = Flow::kColumn;
        return view.Add<ScrollView>(content.GetNode());
    }

    ScrollView& AddListOfButtons() {
        ScrollView& scroll = AddScrollView();
        // Twenty rows of 100 are 2000 tall in a view of 500, so the offset can reach 2000 - 500 =
        // 1500.
        for (int i = 0; i < 20; ++i) {
            AddButton(AddWidget(scroll.Content(), {500, 100}), std::to_string(i));
        }
        return scroll;
    }

    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        for (int i = 1; i <= 10; ++i) {
            MoveTo(Lerp(from, to, static_cast<float>(i) / 10));
            Step();
        }
        Release(to);
    }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, TapGoesToTheTopmostHandlerOrElseTheWorld) {
    AddButton(AddWidget(canvas, {200, 200}, {0, 0}), "lower");
    Button& upper = AddButton(AddWidget(canvas, {100, 100}, {0, 0}), "upper");
    Tap({50, 50});
    Tap({150, 150});
    Tap({300, 300});
    AddButton(AddWidget(canvas, {20, 20}, {600, 600}), "tiny");
    // The button ends at 620, so this tap falls 30 outside it and still counts: a small button has
    // a larger reach than its size.
    Tap({650, 650});
    Drag({300, 300}, {50, 50});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("upper", "lower", "world tap", "tiny", "world drag"));

    Drag({50, 50}, {300, 300});
    Press({50, 50});
    input.CancelAll();
    Release({50, 50});
    // A button that is switched off still takes the tap, or else "lower" or the world would hear
    // it.
    upper.SetInteractable(false);
    Tap({50, 50});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PointerTest, PressedButtonMayGoBeforeItIsReleased) {
    AddButton(AddWidget(canvas, {200, 200}, {0, 0}), "lower");
    Button& upper = AddButton(AddWidget(canvas, {100, 100}, {0, 0}), "upper");
    Press({10, 10});
    upper.GetNode().Destroy();
    Step();
    MoveTo({90, 90});
    Release({90, 90});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(input.IsAnyDown());
}

// A dialog pops in from a third of its size, and its button in the lower half moves down as it grows.
TEST_F(PointerTest, TapIsJudgedWhereTheFingerIsOnWhatItPressed) {
    struct Case {
        const char* name;
        std::function<void(Node& dialog, Node& button)> meanwhile;
        Vec2 fingerMoves;
        bool clicks;
    };
    const Case cases[] = {
        {"grows under a still finger", [](Node& dialog, Node&) { dialog.SetLocalScale(1); }, {0, 0}, true},
        {"slides under a still finger",
         [](Node& dialog, Node&) {
             dialog.SetLocalPosition({0, 150, 0});
         },
         {0, 0},
         true},
        {"grows while the finger slips a little",
         [](Node& dialog, Node&) { dialog.SetLocalScale(1); },
         {15, -15},
         true},
        {"keeps still while the finger slips off", [](Node&, Node&) {}, {0, 20}, false},
        {"is hidden", [](Node&, Node& button) { button.SetActive(false); }, {0, 0}, false},
        {"is covered",
         [this](Node&, Node&) {
             AddButton(AddWidget(canvas, {1000, 1000}, {0, 0}), "cover");
         },
         {0, 0},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node& dialog = AddWidget(canvas, {400, 600}, {300, 300}).GetNode();
        AddButton(AddWidget(dialog, {300, 100}, {50, 450}), "Confirm");
        // A third of 300 by 100 is 100 by 33.3, so the finger will rest about 30 below the
        // button's top edge. Slipping down by 20 leaves the button by about 17, while a slip of
        // (15, -15) stays within the size it had when pressed.
        dialog.SetLocalScale(1.0f / 3);
        const Rect before = RectOf("Confirm");
        // Near the button's lower edge, from where a finger that slips by 20 leaves it.
        const Vec2 finger = before.corner + before.size * Vec2(0.5f, 0.9f);
        Press(finger);
        test.meanwhile(dialog, canvas.Require("Confirm"));
        Step();
        Release(finger + test.fingerMoves);
        EXPECT_EQ(std::exchange(heard, {}),
                  test.clicks ? std::vector<std::string>{"Confirm"} : std::vector<std::string>{});
        for (Node* child : canvas.Children())
            child->Destroy();
        Step();
    }
}

TEST_F(PointerTest, BlockerOnAHigherCanvasLetsTapsThroughOnlyItsHole) {
    Node& overlay = scene.AddChild();
    overlay.Add<Canvas>(1);
    AddButton(AddWidget(canvas, {100, 100}, {0, 0}), "blocked");
    overlay.Add<TapBlocker>().hole = AddButton(AddWidget(canvas, {100, 100}, {200, 0}), "open").GetNode();
    Tap("blocked");
    Tap("open");
    // Away from the hole the tap reaches nothing, not even the world.
    Tap({900, 900});
    EXPECT_THAT(heard, ElementsAre("open"));
}

TEST_F(PointerTest, DragFromAWorldMarkerGoesToTheWorld) {
    scene.AddChild().Add<Camera>();
    Widget& marker = AddWidget(scene, {400, 400});
    marker.GetNode().Add<WorldCanvas>();
    AddButton(marker, "marker");
    Tap({540, 960});
    // Unlike a button on the screen's canvas, which keeps a drag from the world, a marker passes
    // it on.
    Drag({540, 960}, {600, 960});
    EXPECT_THAT(heard, ElementsAre("marker", "world drag"));
}

TEST_F(PointerTest, DragScrollsInsteadOfClickingThenGlidesAndSpringsBack) {
    ScrollView& scroll = AddListOfButtons();
    // Row 6 would lie here, but the view ends at 500, so the tap goes past it to the world.
    Tap({50, 650});
    Drag({50, 150}, {50, 160});
    Drag({50, 450}, {50, 150});
    EXPECT_THAT(heard, ElementsAre("world tap", "1"));
    EXPECT_NEAR(scroll.Offset(), 300, 1);
    RunFor(3);
    EXPECT_GT(scroll.Offset(), 600);

    scroll.SetOffset(1400);
    // 1400 + 400 would be 1800. An elastic view gives way beyond its end at 1500 and springs back;
    // a rigid one stops there.
    Drag({50, 450}, {50, 50});
    EXPECT_GT(scroll.Offset(), 1500);
    RunFor(2);
    EXPECT_EQ(scroll.Offset(), 1500);

    scroll.elastic = false;
    Drag({50, 450}, {50, 50});
    EXPECT_EQ(scroll.Offset(), 1500);
}

TEST_F(PointerTest, ScrolledAwayButtonCanBeBroughtIntoReach) {
    AddListOfButtons();
    Node& button = canvas.Require("12");
    EXPECT_FALSE(TapPointOf(button));
    ScrollIntoView(button);
    Tap(TapPointOf(button).value());
    EXPECT_THAT(heard, ElementsAre("12"));
}

TEST_F(PointerTest, RecyclingListBindsAFewViewsToWhicheverRowsShow) {
    ScrollView& scroll = AddScrollView();
    auto& list = scroll.GetNode().Add<RecyclingList>(
        scroll, 100.0f, [this](Node& parent) -> Node& { return AddButton(AddWidget(parent), "").GetNode(); },
        [this](Node& view, int row) {
            // Views are reused for other rows, so binding must replace the click action,
            // AddButton's listener included; adding another would make one tap answer for several
            // rows.
            view.Get<Button>()->SetOnClick([this, row] { heard.push_back(std::to_string(row)); });
        });
    list.SetCount(1000);
    list.ScrollTo(700);
    // Row 700 is at the top, so 450 down is row 700 + 4.
    Tap({50, 450});
    scroll.SetOffset(scroll.MaxOffset());
    Step();
    Tap({50, 450});
    // Three rows fill 300 of the 500, so the list must come back from its far offset to show them.
    // The tap at 350 falls below the last row, and the view keeps it from the world.
    list.SetCount(3);
    Tap({50, 250});
    Tap({50, 350});
    EXPECT_THAT(heard, ElementsAre("704", "999", "2"));
    EXPECT_LT(scroll.Content().ChildCount(), 30);
}

}  // namespace
}  // namespace merrodale
