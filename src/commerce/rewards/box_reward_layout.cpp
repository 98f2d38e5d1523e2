/*
 * Builds the node tree of the box page and connects it to the components that drive it.
 * BuildBoxPage adds BoxReward, BoxRewardContent and DialogShow to the root first, because the
 * element helpers store the widgets they create in the pointers of those components. Chest
 * supplies the box with its light, sparks and items-left tag, and Prize the card that comes out of
 * it. The two public builders differ only in where the boxes come from.
 */
#include "commerce/rewards/box_reward_layout.h"

#include "commerce/commerce_pages.h"
#include "commerce/rewards/box_reward.h"
#include "commerce/rewards/box_reward_content.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/sprite_particles.h"
#include "engine/widgets/panel.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/rules.h"
#include "modes/small_town/pages/administrators_layout.h"
#include "modes/small_town/pages/small_town_administrator_content_item.h"
#include "progression/managers/manager_card_layout.h"
#include "progression/managers/manager_content_item.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

namespace {

using namespace kit;

constexpr float kCardWidth = 320;
constexpr float kCardHeight = 430;
constexpr float kCardZoom = 1.35f;

// The returned step keeps a reference to the pointer and fills it when the node is built, so the
// pointer has to outlive the build; here it is a member of the page.
Element::Step Animated(ClipPlayer*& player) {
    return [&player](Node& node) { player = &node.Add<ClipPlayer>("box"); };
}

Element Sparks(BoxReward& page) {
    return Stack().Named("Sparks").Size(10).Pinned(0.5f, 0.5f).With([&page](Node& node) {
        // Stored in the page so that OnContentShow can play a burst for each item.
        page.animStar = &node.Add<ParticleSystem>(ParticleSettings{
            .burst = 36,
            .lifetime = {0.7f, 1.4f},
            .birthBox = {140, 20, 0},
            .spread = 48,
            .isFlat = true,
            .speed = {900, 2300},
            .gravity = {0, -1100, 0},
            .drag = 1.6f,
            .size = {0.5f, 1.2f},
            .spin = {-200, 200},
            .colors = {Color(), Color::Hex(0xFFE566), Color::Hex(0xFFB92E), Color::Hex(0x8CECFF)},
        });
        // Draws the particles of the system above, which therefore has to exist first.
        node.Add<SpriteParticles>(*page.animStar, "sparkle", 84.0f);
    });
}

Element Chest(BoxReward& page) {
    const Element light =
        Stack(Stack(Icon("glow", 1100).Tinted(Color::Hex(0xFFA6E6, 0.6f)).Pinned(0.5f, 0.5f)).Named("Light"))
            .Floating()
            .With(Animated(page.animLight));
    // Both pictures lie in the same place, and ShowBoxReward gives them their sprites for each
    // box.
    const Element chest =
        Stack(Icon({}, 640).Named("Shut").Into(page.imageShut), Icon({}, 640).Named("Open").Into(page.imageOpen))
            .Named("Chest");
    // Later children lie over earlier ones: the light is behind the box, the sparks and the tag in
    // front. The tag sits outside objAnimas, so the bounce between items does not scale it.
    return Stack(light, Stack(chest).Into(page.objAnimas).With(Animated(page.animBox)), Sparks(page),
                 Pill(kRed, Label().Into(page.textItemsLeft)).Pinned(0.86f, 0.88f).Into(page.objItemsLeft))
        .Named("Box")
        .Size(640)
        .Margin({0, -60, 0, 0});
}

Element Prize(BoxReward& page, BoxRewardContent& face, Rules& rules) {
    // All three faces are built once and reused; the two special cards start hidden and
    // BoxRewardContent::Show picks one for each item.
    const Element front = Stack(ManagerCard(rules).Into(face.managerContentItem).Hidden(),
                                AdministratorCard(rules).Into(face.administratorContentItem).Hidden(),
                                Card(kBlue, Picture({}, 220).Into(face.imageIcon)).Into(face.objPlainCard))
                              .Into(page.cardFace);
    // Covers the front in the same stack, so turning the card over is a matter of swapping the two
    // opacities.
    const Element back = Card(kPurple, Icon("star", 170)).Into(page.cardBack).Floating();
    // The zoom sits on a wrapper because OnContentShow sets the scale of page.card back to 1 and
    // animates it; a zoom on the card itself would be lost.
    const Element zoomed = Stack(Stack(front, back).Into(page.card))
                               .MinSize(kCardWidth, kCardHeight)
                               .Anchored(Align::kCenter, Align::kCenter)
                               .With([](Node& node) { node.SetLocalScale(kCardZoom); });
    // The height allows for the zoomed card, 430 * 1.35 + 10 = 590.5, because the zoom is applied
    // as a node scale and not as a size.
    return Column(Stack(Rays(1150).Tinted(Color::Hex(0xE6C4FF, 0.8f)), zoomed).Height(kCardHeight * kCardZoom + 10),
                  Column(Title().Into(face.textTitle), Highlight().FontSize(96).Into(face.textIncrCount))
                      .Gap(-10)
                      .Into(page.caption))
        .Named("Prize")
        .Gap(14)
        .Into(page.content);
}

void BuildBoxPage(Node& root, Rules& rules, BoxReward::Source source) {
    auto& page = root.Add<BoxReward>(source, rules.Get<BoxRewardSo>(), rules.Get<RewardSendSo>(),
                                     rules.Get<GlobalDataManager>(), rules.Get<EventLogManager>());
    auto& face = root.Add<BoxRewardContent>(rules.Get<GlobalDataManager>());
    auto& show = root.Add<DialogShow>();
    show.useScaleShow = false;
    page.dialogShow = &show;
    page.boxRewardContent = &face;
    // Only creates the button; the tap is attached to a copy where the column is put together.
    const Element next = kit::Button(kGreen, "box_continue").Named("Continue").Width(440).Into(page.continueBtn);
    const Element column =
        Column(Stack(Prize(page, face, rules), Ribbon(Heading().Into(page.textBoxName)).Pinned(0.5f, 0, {0, -64}))
                   .Height(790)
                   .Margin({0, 104, 0, 0}),
               Chest(page), Element(next).OnTap([&page] { page.OnContinue(); }));
    // The stage comes first in the stack and so lies behind the column.
    Stack(RewardStage(rules.Get<GlobalDataManager>().IsInWestWorld()),
          Element(column).Gap(12).Margin({0, 170, 0, 20}).Anchored(Align::kAuto, Align::kCenter))
        .Into(show.main)
        .Build(root);
}

}  // namespace

Element RewardStage(bool isInWestWorld) {
    const PanelStyle night{.top = Color::Hex(0x4A2FA8), .bottom = Color::Hex(0x191548)};
    const PanelStyle sunset{.top = Color::Hex(0xB8482F), .bottom = Color::Hex(0x3A1A3C)};
    // The styles are captured by value, since the step runs when the element is built, after this
    // function has returned.
    return Element::Blank("Stage").Blocking().Prepared(
        [=](Node& node) { node.Add<Panel>(isInWestWorld ? sunset : night); });
}

void BuildBoxReward(Node& root, Rules& rules) {
    BuildBoxPage(root, rules, BoxReward::Source::Rewards);
}

void BuildPackageBoxReward(Node& root, Rules& rules) {
    BuildBoxPage(root, rules, BoxReward::Source::Package);
}

}  // namespace merrodale
