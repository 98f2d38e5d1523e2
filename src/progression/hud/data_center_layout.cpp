/*
 * Lays out the statistics page as one scrolling column: benefits, assets, then a block for each
 * production line. AddBlock creates the component that owns the figures, and the calling function
 * then builds widgets into its node, with Into setting the component's pointers. From then on the
 * component refreshes itself.
 */
#include <array>

#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/hud/data_center_items.h"
#include "progression/progression_pages.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// One tone for each production line, and the length decides how many lines the page builds. The
// index is also the machine category and the place in the product icons, so a fifth tone needs a
// fifth icon there.
constexpr std::array kLineTones{kGreen, kOrange, kBlue, kPurple};

// Adds a component to a node of its own and has it refresh on the interval channel. Anything in
// `args` follows the sources into the constructor, as the line number does for machines. A refresh
// writes through the widget pointers without checking them, so the caller must build the widgets
// before the first one. The sources are references into `rules`, which must outlive the block.
template <class Item, class... Args>
Item& AddBlock(Node& list, Rules& rules, Args... args) {
    const DataCenterSources sources{
        rules.Get<GlobalDataManager>(), rules.Get<GlobalConfigDataManager>(), rules.Get<IncomeSo>(),
        rules.Get<OfflineSo>(),         rules.Get<WeedResearchSo>(),          rules.Get<MachineSo>(),
        rules.Get<MachineLevelUpSo>(),  rules.Get<ZoneWeedAreaManagerSo>(),   rules.Get<ZoneWeedPickerToolSo>()};
    auto& item = list.AddChild("Block").Add<Item>(sources, args...);
    Listen(rules.Get<Channels>().intervalVoidSo, item, &Item::OnRefresh);
    return item;
}

void AddBenefits(Node& list, Rules& rules) {
    auto& item = AddBlock<DataCenterBenefitItem>(list, rules);
    Column(Section("data_center_benefit"),
           Grid(2, StatTile("factory", Caption("data_center_total"), Label().Into(item.textZoneIncome)),
                StatTile("machine", Caption("data_center_machine_income"), Label().Into(item.textOneWeedIncome)),
                StatTile("moon", Caption("data_center_offline"), Label().Into(item.textMaxOfflineReward)),
                StatTile("star", Caption("data_center_multiplier"), Label().Into(item.textForeverBuff))))
        .Build(item.GetNode());
}

void AddAssets(Node& list, Rules& rules) {
    auto& item = AddBlock<DataCenterAssetsItem>(list, rules);
    // Takes the pointers by reference so that Into sets the item's own members; copies would leave
    // those null.
    const auto tile = [](const char* icon, Text*& count, Text*& detail) {
        return Card(kWhite, Icon(icon, 96), Label().Into(count), Caption().Into(detail)).Gap(0);
    };
    Column(Section("data_center_assets"), Grid(3, tile("sprout", item.textZoneArea, item.textZoneWeedCount),
                                               tile("shears", item.textPickerCount, item.textHavesting),
                                               tile("shovel", item.textPlanterCount, item.textPlanting)))
        .Build(item.GetNode());
}

// Binds the widgets to the row it is given, which must therefore be the item's own. The benefit
// icon and its caption share one parent, so RefreshLook can hide both together. The name depends
// on the line alone and is the same for all its machines.
Element MachineRow(DataCenterMachineItem& row, int line) {
    return Card(kWhite,
                Row(Icon({}, 120).Into(row.imgMachineIcon),
                    Column(Label(Format("data_center_machine_{0}", line)),
                           Row(Icon({}, 36).Into(row.imgMachineBenefitIcon), Caption().Into(row.textMachineBenefit))
                               .Gap(6)
                               .Into(row.objBenefit))
                        .Gap(0)
                        .Grow()
                        .Content(Align::kStart, Align::kCenter),
                    Column(Label().FontSize(36).Into(row.textIncome), Caption().Into(row.textOutput))
                        .Gap(0)
                        .Content(Align::kEnd, Align::kCenter),
                    Icon({}, 56).Into(row.imgIsBuild)))
        .Padding({16, 6, 22, 14});
}

void AddLine(Node& list, Rules& rules, int line) {
    auto& item = AddBlock<DataCenterMachinesItem>(list, rules, line);
    Element block =
        Card(kLineTones.at(line), Row(Heading(Format("data_center_machines_{0}", line)), Spacer(),
                                      Column(Label().Into(item.textIncome), Label().FontSize(32).Into(item.textOutput))
                                          .Gap(0)
                                          .Content(Align::kEnd))
                                      .Margin({12, 0}));
    // The loop needs a reference, since widgets bound to a copied row would never reach the item.
    // Build comes last, once the card holds all its rows.
    for (DataCenterMachineItem& row : item.dataCenterMachineItems)
        block.Holding(MachineRow(row, line));
    block.Build(item.GetNode());
}

}  // namespace

void BuildDataCenter(Node& root, Rules& rules) {
    FullPage(root, "data_center_title", Scroll(Column().With([&rules](Node& list) {
                 AddBenefits(list, rules);
                 AddAssets(list, rules);
                 for (int line = 0; line < std::ssize(kLineTones); ++line)
                     AddLine(list, rules, line);
             })));
}

}  // namespace merrodale
