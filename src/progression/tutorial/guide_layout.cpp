/*
 * Turns a list of cues into nodes: a root with the Guide, and under it one overlay for each cue.
 * BuildOverlay adds a GuideStep and a GuidePointer before the visible pieces, because those pieces
 * hand their nodes to the two components through Into while they are built. From then on
 * GuidePointer moves, shows and hides them, a tap runs the cue's action and finishes the step, and
 * the channels joined in AddGuide tell the Guide which step to open or close.
 */
#include "progression/tutorial/guide_layout.h"

#include "engine/scene/listener.h"
#include "engine/widgets/tap_blocker.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/tutorial/guide.h"
#include "progression/tutorial/guide_pointer.h"
#include "ui/kit/kit.h"
#include "ui/widgets/game_effect_finger.h"
#include "ui/widgets/game_effect_scaler.h"
#include "ui/widgets/game_effect_text_write.h"

namespace merrodale {

using namespace kit;

namespace {

Element::Step Jabs(Vec2 stroke) {
    return [stroke](Node& node) { node.Add<GameEffectFinger>(Vec3(stroke, 0)); };
}

/// The fingertip lies on the element's middle.
Element Hand() {
    // The stack has no size, so its origin is the fingertip and GuidePointer can mirror the hand
    // by a scale of -1 without moving the tip.
    return Stack(Icon("hand", 190).Pinned(0.5f, 0.5f, {38, 76}).With(Jabs({14, -40})))
        .Named("Hand")
        .Size(0)
        .Pinned(0.5f, 0.5f);
}

Element Speech(GuideStep& step, GuidePointer& pointer) {
    const Element words = Body(Format("guide_{0}", step.Step)).FontSize(42).Left().With([](Node& node) {
        node.Add<GameEffectTextWrite>(*node.Get<Text>());
    });
    const Element hint = Row(Caption("guide_continue").FontSize(28), Icon("arrow_right", 44).With(Jabs({10, 0})))
                             .Gap(8)
                             .Content(Align::kEnd)
                             .Into(pointer.tapAnywhereHint);
    return Column(Icon("bubble_tail").Size(72, 46).Pinned(0, 0.56f, {-16, 0}).Tilted(-90),
                  Pill(kTeal, Label("guide_name").FontSize(36)).Padding({30, 6}).Pinned(0, 0, {130, -4}), words, hint)
        .Named("Image_1")
        .Plated(kWhite, Finish::kPill, 48)
        .Padding({38, 46, 30, 28})
        .Gap(8)
        .Width(670)
        .MinSize(0, 230)
        .Content(Align::kAuto, Align::kCenter)
        .Anchored(Align::kEnd, Align::kCenter)
        .Margin({0, 0, 26, 40})
        .Into(step.dialog)
        .With([](Node& node) {
            // Matches the 0.56 of the tail's pin, which puts the pivot where the tail meets the
            // bubble; change both together.
            Widget::Of(node).pivot = {0, 0.56f};
        });
}

/// She waves while she chats, and minds her clipboard while the player works.
Element Speaker(GuideStep& step, GuidePointer& pointer, bool waves) {
    const Element figure = Icon(Format("model:figures/guide?wave={0}", waves ? 1 : 0), 520).With([](Node& node) {
        node.Add<GameEffectScaler>(0.025f, 1.1f);
    });
    // GuidePointer reads this height to weigh its places for the guide: on a canvas 2000 high, the
    // place 0.65 spans 1050 to 1550.
    return Stack(Element(figure).Pinned(0, 0.5f, {196, 0}), Speech(step, pointer))
        .Named("Speaker")
        .Size(1080, 500)
        .Pinned(0.5f, 0.5f)
        .Into(pointer.speaker);
}

void BuildOverlay(Node& overlay, const Node& scene, Rules& rules, const GuideCue& cue) {
    auto& step =
        overlay.Add<GuideStep>(cue.step, rules.Get<GuideSo>(), rules.Get<GuideChainSo>(), rules.Get<EventLogManager>());
    auto& pointer = overlay.Add<GuidePointer>(scene, cue.target, cue.answer);
    // The action is copied, since taps come after the caller's cues may be gone. It runs before
    // the step finishes, so a follow-up finds its effects in place.
    const auto onTap = [&step, action = cue.action] {
        if (action) action();
        step.OnGuideFinish();
    };

    Node& shade = overlay.AddChild("Shade");
    pointer.blocker = &shade.Add<TapBlocker>();
    Element hole = Stack(Hand().Into(pointer.hand)).Named("Target").Pinned(0, 0).Into(pointer.hole);
    // With kUseTarget nothing is laid over the hole, so the tap gets through to the real control
    // and the game must finish the step.
    if (cue.answer != GuideAnswer::kUseTarget) hole.Holding(Stack().Named("Pointed").Floating().OnTap(onTap));
    Build(overlay, Stack().Named("Continue").OnTap(onTap).Into(pointer.tapAnywhere), hole,
          Speaker(step, pointer, cue.answer == GuideAnswer::kTapAnywhere),
          kit::Button(kIndigo, "guide_skip")
              .Named("Skip")
              .Anchored(Align::kEnd, Align::kEnd)
              .Margin(24)
              .InSafeArea()
              .OnTap(onTap)
              .Into(pointer.skip)
              .Hidden());

    // Has to follow Build, which is what fills in pointer.hole.
    auto& light = shade.Add<Spotlight>();
    light.hole = pointer.hole;
    light.color = Theme::Standard().dimming.WithAlpha(cue.target.IsNothing() ? 0.15f : 0.48f);
    light.radius = cue.target.point ? 1000 : 48;
}

}  // namespace

void AddGuide(Node& scene, Rules& rules, const std::vector<GuideCue>& cues) {
    scene.Instantiate("Guide", [&](Node& root) {
        auto& guide = root.Add<Guide>(rules.Get<StorageDataSo>());
        for (const GuideCue& cue : cues) {
            root.Instantiate(
                EnumName(cue.step), [&](Node& overlay) { BuildOverlay(overlay, scene, rules, cue); }, false);
        }
        Listen(rules.Get<Channels>().guideSE, guide, &Guide::OnGuide);
        Listen(rules.Get<Channels>().guideFinishSE, guide, &Guide::OnGuideFinish);
    });
}

}  // namespace merrodale
