/*
 * Assembles buttons, switches and tabs out of containers, icons and plates. Plain buttons get
 * their plate and ButtonClick from Glossy, while switches and tabs carry a Toggle that is given a
 * ButtonClick. The parts that change with a Toggle register a look, a callback that receives its
 * state. Toggles are added in Prepared steps and looks in With steps, so the Toggle exists before
 * anything searches for it.
 */
#include "ui/kit/buttons.h"

#include "engine/animation/tween.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/button_click.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"
#include "ui/pages/input_block.h"

namespace merrodale::kit {
namespace {

void AddButton(Node& node) {
    node.Add<ButtonClick>();
}

void AddToggle(Node& node) {
    node.Add<Toggle>(node.Add<ButtonClick>());
}

// Must be used beneath a Toggle, which GetInParents finds when the step runs.
Element::Step ShownWhile(bool state) {
    return [state](Node& node) {
        node.GetInParents<Toggle>()->AddLook([state, &node](bool on) { node.SetActive(on == state); });
    };
}

// The result refers to the caller's temporary, so it must be copied out within the same
// expression, as the functions below do by returning an Element by value. "Button" is only a first
// name, which a later Named replaces.
Element& Glossy(Element&& element, Tone tone, float radius) {
    return element.Named("Button").Plated(tone, Finish::kButton, radius).Prepared(AddButton);
}

Element InkOutlined(Element label) {
    return label.With([](Node& node) { node.GetInChildren<Text>()->style.outline = Theme::Of(node).ink; });
}

// Both tracks are always built, one over the other, and the toggle's state decides which is
// active. The radius of 36 is half the height, which rounds the ends fully.
Element SwitchTrack(bool on) {
    return Stack()
        .Named(on ? "On" : "Off")
        .Height(72)
        .Plated(on ? kGreen : kGrey, Finish::kPill, 36)
        .With(ShownWhile(on));
}

void SlideWithToggle(Node& toggleSlider) {
    toggleSlider.GetInParents<Toggle>()->AddLook([&toggleSlider](bool on) {
        constexpr float kTravel = 60;
        // A quick second tap would otherwise leave two slides pulling the knob opposite ways.
        Tween::KillAll(toggleSlider);
        InputBlock::ExecuteTask(toggleSlider.GetEngine(),
                                Tween::LocalMoveX(toggleSlider, on ? kTravel : -kTravel, 0.1f).AsTask());
    });
}

}  // namespace

Element Button(Tone tone) {
    return Glossy(Row(), tone, 34).Height(116).MinSize(200, 0).MaxWidth(520).Padding({30, 6, 30, 18}).Gap(10);
}

// The label and the price must each hold a text, or FontSize throws when the button is built.
Element PriceButton(Tone tone, std::string icon, Element label, Element price) {
    Element tag = Well(price.FontSize(42)).Padding({16, 5});
    if (tone == kGrey) tag = Row(price).Plated(kWhite, Finish::kFlat, 26).Padding({16, 5});  // where red can be read
    const Element words = Column(label.FontSize(48), tag).Gap(2).Grow();
    return Glossy(Row(Icon(std::move(icon), 108), words), tone, 42)
        .Height(184)
        .MaxWidth(560)
        .Padding({28, 16, 36, 30})
        .Gap(14);
}

Element IconButton(Tone tone, std::string icon, float size) {
    // Worked out before `icon` is moved from below. Signs are drawn smaller than pictures: on a
    // button of 100 they take 46 units instead of 68.
    const bool isSign = icon == "close" || icon == "plus" || icon == "minus" || icon.starts_with("chevron");
    return Glossy(Stack(Icon(std::move(icon), size * (isSign ? 0.46f : 0.68f))), tone, size * 0.3f)
        .Size(size)
        .Padding({0, 0, 0, size * 0.08f});
}

Element CloseButton() {
    return IconButton(kRed, "close").Named("Close");
}

Element MenuButton(Tone tone, std::string icon, Element label) {
    return Glossy(Stack(Icon(std::move(icon), 100).Pinned(0.5f, 0.4f),
                        InkOutlined(label).FontSize(29).MaxWidth(150).Pinned(0.5f, 0.93f)),
                  tone, 34)
        .Size(124);
}

Element BarButton(Tone tone, std::string icon, Element label) {
    // The icon's middle is pinned about 22 units below the top (0.14 * 160) and half its size is
    // 66, so it rises more than 40 units above the plate.
    return Glossy(Stack(Icon(std::move(icon), 132).Pinned(0.5f, 0.14f),
                        label.FontSize(42).Anchored(Align::kAuto, Align::kEnd)),
                  tone, 40)
        .Height(160)
        .Padding({14, 0, 14, 22})
        .Grow();
}

Element Switch() {
    const Element knob = Stack().Named("Knob").Size(88).Plated(kWhite, Finish::kButton, 44).With(SlideWithToggle);
    return Stack(SwitchTrack(false), SwitchTrack(true), knob).Named("Switch").Size(200, 100).Prepared(AddToggle);
}

Element Tab(Element label) {
    return Stack(label.Margin({20, 0, 20, 10}))
        .Named("Tab")
        .Height(100)
        .Grow()
        .Plated(kIndigo, Finish::kButton, 30)
        .Prepared(AddToggle)
        .With([](Node& node) {
            node.Get<Toggle>()->AddLook(
                [&plate = *node.Get<Plate>()](bool on) { plate.SetTone(on ? kGold : kIndigo); });
        });
}

Element Tabs() {
    // The group is there before the tabs are built, and the first tab is chosen after them, even
    // though Tabs(children...) adds the children last. A row without tabs is left alone.
    return Row().Named("Tabs").Gap(14).Prepared([](Node& node) { node.Add<ToggleGroup>(); }).With([](Node& node) {
        if (Toggle* first = node.GetInChildren<Toggle>()) first->SetOnWithoutNotify(true);
    });
}

}  // namespace merrodale::kit
