/*
 * Lays out the list of buildings and the page of a single building, both around the same
 * SmallTownArchitectureItem. The helper functions return elements that store their widgets in the
 * item's fields, and the item's Refresh later fills them with text and switches them on or off.
 * Parts meant for open buildings register themselves in unLockObj, while the lock notice goes to
 * lockObj. The item must therefore be on its node before the elements around it are made. Level-up
 * channels bring both views up to date.
 */
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/rules.h"
#include "modes/small_town/pages/administrators_layout.h"
#include "modes/small_town/pages/small_town_administrator_content_item.h"
#include "modes/small_town/pages/small_town_architecture_item.h"
#include "modes/small_town/pages/small_town_level_up.h"
#include "modes/small_town/pages/small_town_pages.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

using Building = SmallTownArchitectureItem;

Building& AddBuilding(Node& node, Rules& rules) {
    return node.Add<Building>(rules.Get<SmallTownSo>(), rules.Get<StorageDataSo>(), rules.Get<Channels>().showTipsSE);
}

// Adds the node to the list that Refresh switches on for an open building and off for a locked
// one. The step keeps a reference to the building, which must still exist when the element is
// built.
Element::Step ShownWhenOpen(Building& building) {
    return [&building](Node& node) { building.unLockObj.push_back(&node); };
}

// The button argument is the building's own field, buildObj or LevelUpObj, and is still null at
// this point. The tap handler therefore captures it by reference and reads it on the tap, when
// Into has filled it. The button's node is passed on as the place for the tip.
Element Upgrade(Building& building, Plate*& button, const char* name, const char* icon, const char* label) {
    return kit::Button(kGreen, Icon(icon, 60), Label(label))
        .Named(name)
        .Size(310, 116)
        .Into(button)
        .OnTap([&building, &button] { building.LevelUp(button->GetNode()); });
}

// Both buttons are always built, and ShowUpgrade decides which one is seen: Build at level 0,
// LevelUp from level 1 until the maximum, and neither at the maximum.
Element Upgrades(Building& building) {
    return Column(Upgrade(building, building.buildObj, "Build", "hammer", "machine_build"),
                  Upgrade(building, building.LevelUpObj, "LevelUp", "arrow_up", "machine_level_up"),
                  Label().FontSize(32).Into(building.textNeedEmpirical))
        .Gap(4)
        .Width(320)
        .Content(Align::kCenter, Align::kCenter);
}

Element Bonus(Building& building) {
    return Well(Row(Icon("factory", 84), Column(Label().FontSize(34).Left().Wrapping().Into(building.textEffect),
                                                Gain().Left().Into(building.textNextEffect))
                                             .Gap(2)
                                             .Grow()
                                             .Content(Align::kAuto, Align::kCenter)))
        .Named("Bonus")
        .Grow();
}

// The counterpart of ShownWhenOpen: Refresh shows lockObj exactly when the unLockObj nodes are
// hidden.
Element Locked(Building& building) {
    return Well(Row(Icon("lock", 64), Label().FontSize(34).Into(building.lockTip))).Into(building.lockObj);
}

Element Figure(const char* icon, Text*& value) {
    return Row(Icon(icon, 48), Label().FontSize(34).Into(value)).Gap(8);
}

Element BuildingRow(Rules& rules, SMALL_TOWN_TYPES type) {
    // The contents are made inside this step because they need the building component, which can
    // be added only once the row's node exists.
    return Card(kWhite).Named(EnumName(type)).Prepared([&rules, type](Node& node) {
        Building& row = AddBuilding(node, rules);
        // Sets the kind before anything can refresh the row, which would otherwise show the
        // default SMALL_TOWN_1.
        row.Initialize(type);
        const Element picture = Stack(Icon({}, 200).Into(row.icon))
                                    .Plated(kIndigo, Finish::kCard, 28)
                                    .Padding({6, 4, 6, 12})
                                    .Anchored(Align::kAuto, Align::kStart);
        // Only the level pill is tied to the building being open, so a locked row still shows its
        // title.
        const Element heading = Row(Heading().Into(row.textTitle), Spacer(),
                                    Pill(kNavy, Label().FontSize(32).Into(row.textLevel)).With(ShownWhenOpen(row)));
        const Element figures = Column(Row(Figure("experience", row.textIncome), Figure("clock", row.textDuration))
                                           .Gap(30)
                                           .Content(Align::kStart),
                                       Label().FontSize(32).Left().Into(row.textAutoCollect))
                                    .Gap(6)
                                    .With(ShownWhenOpen(row));
        Build(node,
              Row(picture, Column(heading, Locked(row), figures).Gap(10).Grow().Content(Align::kAuto, Align::kCenter))
                  .Gap(24),
              Row(Bonus(row), Upgrades(row)).With(ShownWhenOpen(row)));
        // The message is not filtered by building, so every row refreshes when one of them is
        // levelled.
        Listen(rules.Get<Channels>().smallTownBuildLevelUpSE, row, &Building::Refresh);
    });
}

// The arrows only call the page, which decides what the previous or next building is. They float
// over the sheet's panel instead of taking up room in its column.
Element Arrows(SmallTownLevelUp& page) {
    return Row(IconButton(kBlue, "chevron_left").Named("PreviousBuilding").Into(page.pagePrev).OnTap([&page] {
               page.OnPagePrev();
           }),
               Spacer(), IconButton(kBlue, "chevron_right").Named("NextBuilding").Into(page.pageNext).OnTap([&page] {
                   page.OnPageNext();
               }))
        .Floating()
        .Anchored(Align::kStretch, Align::kStart)
        .Margin({24, -200, 24, 0});
}

}  // namespace

void BuildSmallTownArchitecture(Node& root, Rules& rules) {
    // The index is turned straight into the building's enum value, so the rows appear in enum
    // order.
    const auto row = [&rules](int index) { return BuildingRow(rules, static_cast<SMALL_TOWN_TYPES>(index)); };
    FullPage(root, Header("small_town_buildings").Toned(kOrange), Scroll(Column(Each(CommonType::MAX_FESTIVAL, row))));
}

void BuildSmallTownLevelUp(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& page = root.Add<SmallTownLevelUp>(rules.Get<SmallTownSo>(), rules.Get<SmallTownGuideSo>(),
                                            channels.cameraViewChangeSE);
    // The building sits on the same node as the page, and the page keeps a pointer to it. Unlike a
    // row in the list, it is given no kind here and starts with its default.
    Building& building = AddBuilding(root, rules);
    page.building = &building;

    const Element figures = Row(StatTile("experience", Caption("small_town_income"), Label().Into(building.textIncome)),
                                StatTile("clock", Caption("small_town_cycle"), Label().Into(building.textDuration)))
                                .Gap(14)
                                .With(ShownWhenOpen(building));
    // The row mixes two owners: the building's Refresh writes textAutoCollect, while
    // textEvolveLockDesc is a field of the page. Both vanish together while the building is
    // locked.
    const Element automation =
        Row(Label().FontSize(32).Into(building.textAutoCollect), Caption().Into(page.textEvolveLockDesc))
            .With(ShownWhenOpen(building));
    const Frame frame = Sheet(root,
                              Header(Title().Into(building.textTitle))
                                  .Toned(kPurple)
                                  .Subtitle(Caption().Into(building.textLevel))
                                  .Emblem(Icon({}, 170).Into(building.icon), kIndigo),
                              Locked(building), figures, AdministratorStrip(rules).Into(page.managerContentItem),
                              automation, Row(Bonus(building), Upgrades(building)).With(ShownWhenOpen(building)));
    page.dialogShow = &frame.show;
    // Built separately, after the sheet, because the panel that holds the arrows comes from the
    // frame.
    Arrows(page).Build(frame.panel);

    Listen(channels.smallTownBuildLevelUpSE, page, &SmallTownLevelUp::OnRefresh);
    // Needed as well as the building channel, because this page also carries the administrator's
    // strip.
    Listen(channels.administratorLevelUpSE, page, &SmallTownLevelUp::OnRefresh);
}

}  // namespace merrodale
