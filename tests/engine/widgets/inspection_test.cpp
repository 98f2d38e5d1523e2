/*
 * Lays out widgets at fixed places and checks what InspectScreen reports: the texts shown, the
 * things that can be tapped, and the problems found. Corners count from the top left of a canvas
 * 1080 wide and 1920 high. AddText makes boxes of 200 by 50, so the corners alone decide which
 * texts overlap, leave the screen or are clipped. The first test provokes the problems, and the
 * second has cases that look alike but must pass.
 */
#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/tap_blocker.h"
#include "engine/widgets/text.h"
#include "support/widget_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::MatchesRegex;

class InspectionTest : public WidgetFixture {
protected:
    static Widget& AddText(Node& parent, const std::string& words, Vec2 corner) {
        Widget& widget = AddWidget(parent, {200, 50}, corner);
        widget.GetNode().Add<Text>().SetText(words);
        return widget;
    }

    // Matches a reported text by its words alone and ignores the other fields.
    static auto Says(const std::string& words) { return Field(&ScreenReport::ShownText::text, words); }
};

TEST_F(InspectionTest, FindsEachKindOfProblemUntilAPageCoversThem) {
    AddText(canvas, "Fine", {0, 0}).GetNode().Add<Button>();
    AddText(canvas, "Far too many words for so small a place", {400, 200});
    AddText(canvas, "Outside", {980, 400});
    // This box and the next share the area from (30, 610) to (200, 650). The later one lies on top
    // and is named first in the report.
    AddText(canvas, "Under", {0, 600});
    AddText(canvas, "Over", {30, 610});
    // The window is 100 wide and clips, so half of the 200 wide text inside it is lost.
    Widget& window = AddWidget(canvas, {100, 100}, {0, 800});
    window.clips = true;
    AddText(window.GetNode(), "Cut off", {0, 0});
    // A button may overhang the edge a little, but not be pushed past it.
    for (const auto& [name, corner] :
         {std::pair("Overhanging", Vec2(900, 1000)), std::pair("Pushed", Vec2(1000, 1200))}) {
        Node& button = AddWidget(canvas, {200, 100}, corner).GetNode();
        button.SetName(name);
        button.Add<Button>();
    }
    EXPECT_THAT(
        InspectScreen(engine).problems,
        ElementsAre(MatchesRegex(".Far.*is squeezed too small to read"), MatchesRegex(".Outside.*leaves the screen"),
                    MatchesRegex(".Over.*overlaps .Under."), MatchesRegex(".Cut off.*is clipped"),
                    MatchesRegex("a tappable .*Pushed. leaves the screen")));
    // Being pushed over the edge does not take a button off the list: it counts beside the other
    // two.
    EXPECT_EQ(InspectScreen(engine).tappable.size(), 3);

    Node& page = canvas.AddChild();
    page.Add<TapBlocker>();
    // The sprite tag draws a picture, so it must not appear among the reported words.
    AddText(page, "<sprite=2>Page", {0, 0});
    const ScreenReport report = InspectScreen(engine);
    // The blocker covers what was added before it, so the earlier texts, buttons and problems all
    // vanish from the report.
    EXPECT_THAT(report.texts, ElementsAre(Says("Page")));
    EXPECT_THAT(report.tappable, IsEmpty());
    EXPECT_THAT(report.problems, IsEmpty());
}

TEST_F(InspectionTest, ScrolledFadedAndPassingTextsAreNoProblem) {
    Node& view = AddWidget(canvas, {300, 125}, {0, 0}).GetNode();
    Node& content = view.AddChild();
    view.Add<ScrollView>(content);
    // Spans 100 to 150 in a view that ends at 125. It is cut, but scrolling can show the rest, so
    // it is listed without a problem.
    AddText(content, "Half", {0, 100});
    AddText(content, "Away", {0, 3000});
    // Reaches down to 2000, past the screen's edge, which is no fault for something that scrolls.
    AddWidget(content, {200, 100}, {0, 1900}).GetNode().Add<Button>();
    AddText(canvas, "Faded", {0, 100}).GetNode().SetOpacity(0);
    // Lies right over "Half". Without the passing flag the two would count as overlapping.
    AddText(canvas, "Toast", {0, 100}).passing = true;
    // Comes last and so lies on top, but with false it leaves the texts beneath in the report.
    canvas.AddChild().Add<TapBlocker>(false);

    const ScreenReport report = InspectScreen(engine);
    EXPECT_THAT(report.texts, ElementsAre(Says("Half"), Says("Toast")));
    EXPECT_THAT(report.problems, IsEmpty());
}

}  // namespace
}  // namespace merrodale
