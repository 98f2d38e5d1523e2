/*
 * Raises questions, tips and toasts on their channels and reads back the texts that are on screen.
 * The three layouts share one canvas, so an empty result means that none of them shows anything.
 */
#include "support/widget_fixture.h"
#include "ui/kit/kit.h"
#include "ui/notices/notices_layout.h"

namespace merrodale {
namespace {

class NoticesTest : public WidgetFixture {
protected:
    NoticesTest() {
        AddNoticeWithCallback(canvas, questions);
        AddTipsInfo(canvas, tips);
        AddToast(canvas, toasts);
    }

    std::string ShownTexts() {
        std::string all;
        for (const auto& shown : InspectScreen(engine).texts)
            all += shown.text + ";";
        return all;
    }

    NoticeWithCallbackSE questions;
    ShowTipsSE tips;
    Channel<std::string> toasts;
};

TEST_F(NoticesTest, OverlappingQuestionsAreAnsweredInTurnOnceEachHasClosed) {
    const Answer<bool> first;
    const Answer<bool> second;
    questions.Raise({"First", first});
    questions.Raise({"Second", second, "Retry"});
    RunFor(0.5f);
    EXPECT_EQ(ShownTexts(), "Notice;First;OK;");
    Tap("Confirm");
    // The second tap falls in the same frame as the first and must not count as an answer to the
    // question that waits.
    Tap("Confirm");
    // The answer is given once the notice has closed, not at the tap.
    EXPECT_FALSE(first.IsDone());
    RunFor(1);
    EXPECT_TRUE(first.AsTask().GetResult());
    EXPECT_FALSE(second.IsDone());
    EXPECT_EQ(ShownTexts(), "Notice;Second;Retry;");
    Tap("Confirm");
    RunFor(0.5f);
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(ShownTexts(), "");
}

TEST_F(NoticesTest, ANewToastGetsItsFullTime) {
    toasts.Raise("First");
    RunFor(0.5f);
    toasts.Raise("Second");
    // Now 2.3 s after the first toast and 1.8 s after the second. The second is gone by 2.25 s of
    // its own, so a time still counted from the first would have run out already.
    RunFor(1.8f);
    EXPECT_EQ(ShownTexts(), "Second;");
    RunFor(0.45f);
    EXPECT_FALSE(canvas.Require("Banner").IsActive());
}

TEST_F(NoticesTest, ATipSitsOnTheInnerSideOfItsElementWrapsAndKeepsToTheScreen) {
    Node& topLeft = kit::Stack().Named("TopLeft").Size(100).Pinned(0.05f, 0.2f).Build(canvas);
    Node& bottomRight = kit::Stack().Named("BottomRight").Size(100).Pinned(0.95f, 0.8f).Build(canvas);

    tips.Raise({topLeft, "A short tip"});
    RunFor(0.2f);
    const Rect small = RectOf("Bubble");
    // The element's centre is at 5% of the width, so a bubble centred on it would stick out on the
    // left. It is moved to the edge and hangs below the element.
    EXPECT_NEAR(small.corner.x, 0, 0.5);
    EXPECT_NEAR(small.corner.y, RectOf("TopLeft").End().y, 0.5);

    tips.Raise({bottomRight, "A tip that goes on for so long that it could never fit on one line of the screen"});
    RunFor(0.2f);
    const Rect large = RectOf("Bubble");
    // The mirrored case: held at the right edge, and above the element because that is low on the
    // screen.
    EXPECT_NEAR(large.End().x, 1080, 0.5);
    EXPECT_NEAR(large.End().y, RectOf("BottomRight").corner.y, 0.5);
    EXPECT_LE(large.size.x, 900);
    EXPECT_GT(large.size.y, small.size.y);

    Tap(Vec2(500, 100));
    EXPECT_EQ(ShownTexts(), "");
}

}  // namespace
}  // namespace merrodale
