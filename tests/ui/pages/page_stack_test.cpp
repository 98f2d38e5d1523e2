/*
 * Drives a PageStack through show requests and dialog closes, and checks which pages are open,
 * which are visible, and what was logged and saved. Pages are small dialogs registered as scenes
 * under the names of their types. Open and Close give loading and animation half a second to
 * finish, while tests about overlapping requests call the stack directly and choose the frames in
 * between.
 */
#include "ui/pages/page_stack.h"

#include "engine/scene/scene_manager.h"
#include "engine/widgets/tap_blocker.h"
#include "support/widget_fixture.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"
#include "ui/pages/input_block.h"

namespace merrodale {
namespace {

using enum UI_TYPE;
using enum UI_SHOW_TYPE;
using Pages = std::vector<UI_TYPE>;

// Calls a function each time its node is enabled, which lets a test count how often a page was
// really shown afresh.
class EnableHook : public Component {
public:
    explicit EnableHook(std::function<void()> hook) : hook(std::move(hook)) {}
    void OnEnable() override { hook(); }

private:
    std::function<void()> hook;
};

/// Menu is at the bottom. Shop and Machine are kept when they close; Setting, BoxReward and Offline are released.
class PageStackTest : public WidgetFixture {
protected:
    PageStackTest() {
        blocker.Add<TapBlocker>(false);
        for (const UI_TYPE type : {Menu, Shop, Machine, Setting, BoxReward, Offline}) {
            engine.Scenes().Register(EnumName(type), [this, type](Node& root) {
                kit::Dialog(root, "notice_title");
                root.Add<EnableHook>([this, type] { ++timesEnabled[type]; });
            });
        }
        Open(Menu, HIDE_SHOW);
        // Opening Menu is part of the setup, so its events are dropped and tests see just their
        // own.
        events.clear();
    }

    // Checks after each test that every input block was lifted again. This has to come before the
    // base's TearDown, which shuts the engine down.
    void TearDown() override {
        RunFor(0.5f);
        EXPECT_EQ(block.ShowCount(), 0);
        WidgetFixture::TearDown();
    }

    void Open(UI_TYPE type, UI_SHOW_TYPE how, bool showMainCamera = false) {
        stack.OnUIShow({type, how, showMainCamera});
        RunFor(0.5f);
    }
    void Close(UI_TYPE type) {
        DialogOf(type).OnClose();
        RunFor(0.5f);
    }
    // Looked up on every call, because a released page gets a new dialog when it is opened again.
    DialogShow& DialogOf(UI_TYPE type) { return stack.GetUiObjectByType(type).Dialog(); }
    bool Shows(UI_TYPE type) { return stack.GetUiObjectByType(type).Obj->IsActive(); }

    std::vector<std::string> events;
    int saves = 0;
    std::map<UI_TYPE, int> timesEnabled;
    PageStack& stack = canvas.Add<PageStack>(
        PageStack::Wiring{.parents = {&canvas.AddChild("Low"), &canvas.AddChild("Middle"), &canvas.AddChild("High")},
                          .logEvent = [this](const std::string& name) { events.push_back(name); },
                          .save = [this] { ++saves; }});
    Node& blocker = canvas.AddChild("InputBlock");
    InputBlock& block = canvas.Add<InputBlock>(blocker);
};

TEST_F(PageStackTest, PagesCoverStackSaveAndAreReleased) {
    stack.OnUIShow({Shop, HIDE_SHOW, false, UI_SUB_TYPE::SHOP_MONEY});
    // Input is blocked from the request on, before any frame has run.
    EXPECT_EQ(block.ShowCount(), 1);
    RunFor(0.5f);
    Open(BoxReward, ADD_SHOW);
    EXPECT_EQ(stack.OpenPages(), (Pages{Menu, Shop, BoxReward}));
    // HIDE_SHOW hid Menu beneath Shop, while ADD_SHOW left Shop visible beneath BoxReward.
    EXPECT_FALSE(Shows(Menu));
    EXPECT_TRUE(Shows(Shop));
    EXPECT_EQ(DialogOf(Shop).UISubType, UI_SUB_TYPE::SHOP_MONEY);
    EXPECT_TRUE(canvas.Find("High/Shop"));

    Close(BoxReward);
    EXPECT_FALSE(canvas.Find("BoxReward"));
    EXPECT_EQ(stack.CurrentShowUIType, Shop);
    EXPECT_EQ(saves, 0);

    Close(Shop);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(Shows(Menu));
    EXPECT_FALSE(Shows(Shop));
    EXPECT_EQ(events, (std::vector<std::string>{"ui_page_Shop_show", "ui_page_BoxReward_show"}));

    // This time showMainCamera is set, and closing the page brings no further save. Shop is still
    // loaded, so it is current at once, without a frame.
    stack.OnUIShow({Shop, HIDE_SHOW, true});
    EXPECT_EQ(stack.CurrentShowUIType, Shop);
    Close(Shop);
    EXPECT_EQ(saves, 1);
}

TEST_F(PageStackTest, PagesOpenInTheOrderAskedEvenWhenTheLaterOneIsLoadedAlready) {
    Open(Machine, ADD_SHOW);
    Close(Machine);
    // Setting has yet to load while Machine is ready, so Machine has to wait its turn. It also has
    // to move behind the siblings that were added since it was first shown.
    stack.OnUIShow({Setting, HIDE_SHOW});
    Open(Machine, ADD_SHOW);
    EXPECT_EQ(stack.OpenPages(), (Pages{Menu, Setting, Machine}));
    EXPECT_EQ(canvas.Require("Low").Children().back()->Name(), "Machine");
}

TEST_F(PageStackTest, RepeatedDeepAndBasePageRequestsChangeNothing) {
    Close(Menu);
    EXPECT_TRUE(Shows(Menu));
    // No frame runs between these, so the second request for Setting meets one that is still under
    // way.
    for (const UI_TYPE type : {Setting, Shop, Setting})
        stack.OnUIShow({type, HIDE_SHOW});
    RunFor(0.5f);
    // Shop is on top, Setting lies deeper and Menu is the base. None of them moves, and the two
    // events are the first showings of Setting and Shop.
    for (const UI_TYPE type : {Shop, Setting, Menu})
        Open(type, HIDE_SHOW);
    EXPECT_EQ(stack.OpenPages(), (Pages{Menu, Setting, Shop}));
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(PageStackTest, ADoubleTapOnCloseClosesOnePage) {
    Open(Machine, HIDE_SHOW);
    // The second tap comes in the same frame, in the next one, or a sixth of a second later.
    // Machine has the same dialog layout, so a tap that got through would hit its close button.
    for (const int framesBetween : {0, 1, 10}) {
        Open(Setting, HIDE_SHOW);
        // Taken before the first tap, since Setting is released once it has closed.
        const Vec2 close = RectOf("Setting/Close").Center();
        Tap(close);
        Step(framesBetween);
        Tap(close);
        RunFor(0.5f);
        EXPECT_EQ(stack.OpenPages(), (Pages{Menu, Machine}));
    }
}

TEST_F(PageStackTest, AFailedLoadIsLoggedAndHoldsUpNothing) {
    engine.Scenes().Register("Order", [](Node&) { throw std::runtime_error("broken"); });
    engine.Scenes().Register("Manager", [](Node&) {});
    // Order throws while loading, Manager builds no dialog and DataCenter is not registered. Each
    // logs one error, and Offline still opens after them.
    for (const UI_TYPE type : {Order, Manager, DataCenter, Offline})
        stack.OnUIShow({type, ADD_SHOW});
    RunFor(0.5f);
    EXPECT_EQ(stack.OpenPages(), (Pages{Menu, Offline}));
    // Taking the errors also keeps ErrorLog from failing the test for them.
    EXPECT_EQ(errors.Take().size(), 3U);
}

TEST_F(PageStackTest, APageShownAgainWhileItClosesOpensAfreshAndStays) {
    Open(Shop, HIDE_SHOW);
    DialogOf(Shop).OnClose();
    // Five frames are a twelfth of a second, which leaves the closing animation unfinished.
    Step(5);
    Open(Shop, HIDE_SHOW);
    EXPECT_TRUE(Shows(Shop));
    EXPECT_FALSE(Shows(Menu));
    EXPECT_EQ(timesEnabled[Shop], 2);
    // The interrupted close must not leave the page partly faded.
    EXPECT_EQ(DialogOf(Shop).main->Opacity(), 1);
}

TEST_F(PageStackTest, TheAfterCloseActionRunsOnceInTheSameFrameAndMayReopenThePage) {
    // Shop is kept on closing and BoxReward is released, so reopening is tried both with the old
    // object and with a new one.
    for (const UI_TYPE type : {Shop, BoxReward}) {
        Open(type, ADD_SHOW);
        int runs = 0;
        DialogOf(type).AfterCloseAction = [&] {
            ++runs;
            stack.OnUIShow({type, ADD_SHOW});
        };
        DialogOf(type).OnClose();
        EXPECT_EQ(runs, 1);
        RunFor(0.5f);
        EXPECT_TRUE(Shows(type));
        // The action must be spent by now. If it ran again, it would reopen the page and raise the
        // count to 2.
        Close(type);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(PageStackTest, APageThatClosedBeneathAnotherLeavesTheStackWithIt) {
    Open(Machine, HIDE_SHOW);
    Open(Offline, ADD_SHOW);
    // Machine is not on top, so Offline stays current. When Offline closes, the stack goes past
    // Machine straight to Menu.
    Close(Machine);
    EXPECT_EQ(stack.CurrentShowUIType, Offline);
    Close(Offline);
    EXPECT_EQ(stack.OpenPages(), Pages{Menu});
    EXPECT_TRUE(Shows(Menu));
}

}  // namespace
}  // namespace merrodale
