/*
 * Lays out a staff card in two shapes and leaves its behaviour to the StaffCard in the node.
 * Around is the shared frame: when the node is prepared it adds the card, lets Upright or Wide
 * build the face from it, and puts the lock and red dot beside that face. The small builders above
 * it store the widgets they make in the card's fields. ManagerCard and ManagerStrip pass a factory
 * for ManagerContentItem; other callers can pass their own.
 */
#include "progression/managers/manager_card_layout.h"

#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/managers/manager_content_item.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

Element Portrait(StaffCard& card, float size) {
    const Element level = Pill(kNavy, Label().FontSize(28).Into(card.textLevel))
                              .Padding({14, 0})
                              .Pinned(0.5f, 1, {0, -8})
                              .Into(card.objLevelBg);
    return Stack(Icon({}, size).Into(card.imageActiveIcon), level)
        .Plated(kBlue, Finish::kCard, 28)
        .Padding({0, 0, 0, 8})
        .Into(card.imageAvatarBackground);
}

Element Progress(StaffCard& card) {
    return ProgressBar(kGreen, 44)
        .Holding(Outlined().FontSize(28).Into(card.textProgress))
        .Into(card.imageProgress)
        .Into(card.objProgress);
}

Element HireButton(StaffCard& card) {
    return kit::Button(kGreen, "manager_tip_1").Named("Hire").Height(100).Into(card.objButton).OnTap([&card] {
        card.OnUnlock();
    });
}

Element Around(AddStaffCard addCard, Element (*face)(StaffCard&), Vec2 lockPlace) {
    // May run after Around has returned, so the three arguments are captured by value. addCard has
    // to come first because the face writes widget pointers into the card it returns.
    return Stack().Named("ManagerCard").Prepared([addCard, face, lockPlace](Node& node) {
        StaffCard& card = addCard(node);
        Build(node, face(card).OnTap([&card] { card.OnShowLevelUp(); }).Into(card.button).With([](Node& plate) {
            // The pointer is used unchecked: OnTap comes earlier in the chain so that the plate
            // has its ButtonClick here.
            plate.Get<ButtonClick>()->scale = 1.02f;
        }),
              Icon("lock", 76).Pinned(lockPlace.x, lockPlace.y).Into(card.objLocked), RedDot().Into(card.ObjRedPoint));
    });
}

Element Upright(StaffCard& card) {
    // The fixed height of 108 leaves room for the 100-high hire button, so the card keeps its size
    // whichever of these parts are shown.
    const Element foot = Column(Label().FontSize(30).Into(card.textViceTitle), Progress(card), HireButton(card),
                                Caption().Wrapping().FontSize(28).Into(card.textLocked))
                             .Gap(6)
                             .Height(108)
                             .Content(Align::kAuto, Align::kCenter);
    // This shape has no duty text and leaves textDuty unset; ManagerContentItem tests that field
    // for null.
    return Card(kWhite, Portrait(card, 220), Label().Into(card.textName).Margin({0, 6, 0, 0}), foot)
        .Padding({14, 14, 14, 22})
        .Gap(4)
        .MinSize(290, 0);
}

Element Wide(StaffCard& card) {
    const Element words = Column(Label().Left().Into(card.textName), Caption().Left().Into(card.textDuty),
                                 Caption().Left().Into(card.textLocked))
                              .Gap(0)
                              .Grow()
                              .Content(Align::kAuto, Align::kCenter);
    return Card(kLilac, Row(Portrait(card, 128).Width(140), words,
                            Column(Label().Into(card.textViceTitle), Progress(card).Width(240))
                                .Gap(6)
                                .Content(Align::kAuto, Align::kCenter),
                            HireButton(card)))
        .Padding({14, 12, 26, 20});
}

AddStaffCard OfManager(Rules& rules) {
    // Keeps a reference to rules, which must therefore outlive the preparation of the node. The
    // card still has no type; Initialize gives it one.
    return [&rules](Node& node) -> StaffCard& {
        return node.Add<ManagerContentItem>(rules.Get<ManagerSo>(), rules.Get<GlobalConfigDataManager>(),
                                            rules.Get<GameUIManagerSo>(), rules.Get<Channels>().uiShowSE);
    };
}

}  // namespace

Element UprightStaffCard(AddStaffCard addCard) {
    return Around(std::move(addCard), Upright, {0.78f, 0.14f});
}

Element StaffStrip(AddStaffCard addCard) {
    return Around(std::move(addCard), Wide, {0.9f, 0.48f});
}

Element ManagerCard(Rules& rules) {
    return UprightStaffCard(OfManager(rules));
}

Element ManagerStrip(Rules& rules) {
    return StaffStrip(OfManager(rules));
}

}  // namespace merrodale
