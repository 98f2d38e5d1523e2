/*
 * Builds controls and pages from the kit on a test canvas, works them through pointer events and
 * checks the clicks, sounds, styles and layout that result. Hold and repeat behaviour depends on
 * time, so those tests run a set number of frames between press and release.
 */
#include "ui/kit/kit.h"

#include <gmock/gmock.h>

#include "support/widget_fixture.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {
namespace {

using testing::ElementsAre;

class KitTest : public WidgetFixture {
protected:
    KitTest() {
        engine.Service<ButtonSound>().ActionCommonButtonPlayer.Subscribe(scene, [this] { ++sounds; });
    }

    ButtonClick& AddRepeatingButton() {
        return *kit::Button(kit::kGreen).Repeating().OnTap([this] { ++clicks; }).Build(canvas).Get<ButtonClick>();
    }

    // A button built straight onto the canvas lies under this point, so tests can press it without
    // looking up its rectangle.
    const Vec2 middle = screen.Bounds().Center();
    int clicks = 0;
    int sounds = 0;
};

TEST_F(KitTest, HeldButtonRepeatsAndFinishesItsLastPulse) {
    ButtonClick& button = AddRepeatingButton();
    Press(middle);
    RunFor(0.3f);
    EXPECT_EQ(button.GetNode().LocalScale().x, 1.05f);
    // After 0.55 s of holding there is still no click. The next 0.4 s bring four.
    RunFor(0.25f);
    EXPECT_EQ(clicks, 0);
    RunFor(0.4f);
    EXPECT_EQ(clicks, 4);
    Release(middle);
    // The release adds the fifth click at once, and the pulse still under way brings the sixth.
    EXPECT_EQ(clicks, 5);
    RunFor(1);
    EXPECT_EQ(clicks, 6);
    EXPECT_EQ(sounds, 6);
    EXPECT_EQ(button.GetNode().LocalScale().x, 1);
}

TEST_F(KitTest, DisabledButtonOnlySoundsAndEndsARepeat) {
    ButtonClick& button = AddRepeatingButton();
    // Disables the button from within its own first click, while the pointer is still down, so the
    // hold must not bring a second one.
    button.AddListener([&] { button.SetInteractable(false); });
    Press(middle);
    RunFor(2);
    Release(middle);
    RunFor(1);
    EXPECT_EQ(clicks, 1);

    // From here the button is disabled from the start: a press leaves its scale at 1, and the
    // whole tap gives one sound and no click.
    sounds = 0;
    Press(middle);
    RunFor(1);
    EXPECT_EQ(button.GetNode().LocalScale().x, 1);
    Release(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(KitTest, ExactlyOneTabIsOnWhileASwitchFlips) {
    std::vector<Toggle*> toggles;
    kit::Column(
        kit::Tabs(kit::Tab(kit::Label()).Named("A").Into(toggles), kit::Tab(kit::Label()).Named("B").Into(toggles)),
        kit::Switch().Into(toggles))
        .Build(canvas);
    std::vector<std::string> changes;
    for (Toggle* toggle : toggles) {
        toggle->AddListener([&, toggle](bool on) { changes.push_back(toggle->GetNode().Name() + (on ? "+" : "-")); });
    }
    // A starts out on, so the tap on it changes nothing, nor does the second tap on B. The switch
    // belongs to no group and flips both ways.
    for (const char* name : {"A", "B", "B", "Switch", "Switch"}) {
        Tap(name);
    }
    EXPECT_THAT(changes, ElementsAre("A-", "B+", "Switch+", "Switch-"));
}

TEST_F(KitTest, TextSuitsTheNearestPlateAlsoAfterItChanges) {
    Text* onCard = nullptr;
    Text* onButton = nullptr;
    kit::Plate* card = nullptr;
    kit::Card(kit::kWhite, kit::Label().Into(onCard), kit::Button(kit::kGreen, kit::Label().Into(onButton)))
        .Into(card)
        .Build(canvas);
    EXPECT_EQ(onCard->style.outline, kClear);

    // The card's own label takes the new tone, while the button's label keeps to the green plate
    // that is nearer to it.
    card->SetTone(kit::kPurple);
    EXPECT_EQ(onCard->style.outline, kit::Theme::Standard().swatches[kit::kPurple].dark);
    EXPECT_EQ(onButton->style.outline, kit::Theme::Standard().swatches[kit::kGreen].dark);
}

TEST_F(KitTest, EveryFrameKeepsALongListOnScreenAndCloses) {
    const kit::Element words = kit::Label().Literal("A title that is rather too long for its place");
    // Forty rows are more than a screen holds, so the list has to scroll for the button beneath it
    // to stay in view.
    const kit::Element rows = kit::Each(40, [&](int) { return kit::Card(kit::kWhite, words); });
    const kit::Element content =
        kit::Element().Holding(kit::Scroll(kit::Column(rows)), kit::Button(kit::kGreen).Named("Last"));
    for (const Vec2 size : {Vec2(540, 960), Vec2(480, 1040), Vec2(768, 1024)}) {
        for (const auto build : {kit::BuildDialog, kit::BuildSheet, kit::BuildFullPage}) {
            engine.Service<Viewport>().size = size;
            Node& page = canvas.AddChild("Page");
            build(page, kit::Header(words).Subtitle(words).Emblem(kit::Icon("coin")), content).show.OnShow();
            RunFor(0.5f);
            EXPECT_THAT(InspectScreen(engine).problems, testing::IsEmpty());
            EXPECT_TRUE(screen.Bounds().Contains(RectOf("Last")));

            Tap("Close");
            RunFor(0.5f);
            EXPECT_FALSE(page.IsActive());
            // The next round looks up Last and Close by name again, so the old page has to be gone
            // by then.
            page.Destroy();
            Step();
        }
    }
}

}  // namespace
}  // namespace merrodale
