/*
 * Supplies the parts that menus are assembled from: steps that give a node its behaviour, and
 * ready-made dots, columns, bars and boost entries. A step or prepared lambda runs when its node
 * is built, not when the function here returns. Small values are therefore captured by copy, while
 * channels and rules are captured by reference and must still exist then.
 */
#include "progression/hud/menu_elements.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "ui/kit/kit.h"
#include "ui/widgets/icon_shake.h"

namespace merrodale {

using namespace kit;

Element::Step Opens(Channels& channels, UI_TYPE page, UI_SUB_TYPE tab) {
    // Put together once and copied into the step, since this local is gone by the time the step
    // runs.
    const UIShowSEArg request{page, UI_SHOW_TYPE::HIDE_SHOW, false, tab};
    return [&channels, request](Node& node) { node.Add<UIShowSEInvoker>(channels.uiShowSE, request); };
}

void Wobbles(Node& node) {
    // The shake goes on the node of the image, not on the entry, so the label stays still. The
    // entry must already have an Image under it when this step runs.
    node.GetInChildren<Image>()->GetNode().Add<IconShake>();
}

Element Dot(Node*& dot) {
    return RedDot().Into(dot).Hidden();
}

Element EntryColumn(const char* name) {
    return Column().Named(name).Gap(34).Width(140).Content(Align::kCenter, Align::kStart);
}

Element EntryBar(Element entries) {
    // The plate reaches 20 past the bar on both sides and 200 below it, which covers the strip
    // under the safe area. It starts 26 lower than the bar, so the entries stand out above its
    // edge, and it comes first so that they are drawn over it.
    return Stack(Stack().Plated(kIndigo, Finish::kFrame, 0).Floating().Margin({-20, 26, -20, -200}).Blocking(),
                 entries.Gap(14).Margin({0, 0, 0, 16}))
        .Named("Bar");
}

Element BoostButton(Rules& rules, UI_TYPE page, BoostEntry::Record boost) {
    // The BoostEntry has to be on the node before its parts are described, because they are
    // written into its fields.
    return Column().Gap(16).Prepared([&rules, page, boost](Node& node) {
        Channels& channels = rules.Get<Channels>();
        auto& entry = node.Add<BoostEntry>(rules.Get<Clock>(), boost);
        // The animation pointer is set in a step of its own, as it refers to the ClipPlayer added
        // there and not to a node.
        const Element bubble =
            Stack(Pill(kGold, Label("menu_boost_bubble").FontSize(32)).Named("Bubble").Passing())
                .Pinned(0, 0.4f, {-130, 0})
                .With([&entry](Node& holder) { entry.animationMoneyUp = &holder.Add<ClipPlayer>("boost_bubble"); })
                .Hidden()
                .Passing();
        Build(node,
              MenuButton(kOrange, "money_bag", "menu_boost")
                  .Named("Boost")
                  .With(Opens(channels, page))
                  .With(Wobbles)
                  .Holding(bubble),
              Pill(kNavy, Label().FontSize(26).Into(entry.textMoneyUpCountDown))
                  .Padding({10, 4})
                  .Into(entry.objMoneyUpCountDown));
        // Connected after the build, so the first tick finds the countdown's fields filled.
        Listen(channels.intervalVoidSo, entry, &BoostEntry::CheckMoneyUpCountDown);
    });
}

}  // namespace merrodale
