/*
 * Builds the rebuild page: the world map, the strip of cards and the bar of dots and arrows.
 * BuildRebuildFactory adds the RebuildFactory component first, as its `levels` decide the number
 * of cards and dots. Each section then adds its own component and stores a pointer to it in the
 * page. RebuildFactory::OnCreate and OnEnable use those pointers without a check, so the sections
 * have to be built before they run.
 */
#include <array>

#include "engine/content/text_table.h"
#include "engine/core/strings.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/progression_pages.h"
#include "progression/rebuild/rebuild_card_layout.h"
#include "progression/rebuild/rebuild_factory.h"
#include "progression/rebuild/rebuild_factory_map.h"
#include "progression/rebuild/rebuild_factory_scroll_view.h"
#include "progression/rebuild/rebuild_factory_side_bar.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

/// Where each level's city lies on the picture of its region, from LEVEL_1 on.
constexpr std::array<std::array<float, 2>, 13> kCityPlaces{{{0.15f, 0.26f},
                                                            {0.54f, 0.4f},
                                                            {0.81f, 0.8f},
                                                            {0.13f, 0.62f},
                                                            {0.36f, 0.6f},
                                                            {0.8f, 0.64f},
                                                            {0.25f, 0.72f},
                                                            {0.28f, 0.34f},
                                                            {0.6f, 0.36f},
                                                            {0.28f, 0.8f},
                                                            {0.7f, 0.64f},
                                                            {0.5f, 0.7f},
                                                            {0.34f, 0.4f}}};

Element City(Rules& rules, REBUILD_FACTORY_LEVEL level, REBUILD_FACTORY_STATUS status) {
    using enum REBUILD_FACTORY_STATUS;
    // A factory's name is its city's and " Co".
    const std::string factory = rules.Get<TextTable>().Translate(Format("Rebuild_tip_{0}", ToInt(level)));
    // Cuts the last three characters: "Denver Co" has 9, so 6 remain. A text shorter than three
    // stays whole, as the unsigned subtraction wraps and substr stops at the end.
    const std::string name(Trim(std::string_view(factory).substr(0, factory.size() - 3)));
    // WAIT_REBUILD and NONE share the far marker, so a level without a card still has its city on
    // the map.
    const char* marker = status == CURRENT_FACTORY || status == REBUILDED ? "city_reached"
                         : status == CAN_REBUILD                          ? "city_next"
                                                                          : "city_far";
    // LEVEL_1 takes entry 0. `at` throws for BASIC and COMMING_SOON, which AddRegions keeps out by
    // their NONE region.
    const auto [x, y] = kCityPlaces.at(ToInt(level) - 1);
    return Column(Icon(marker, 72), Outlined().FontSize(30).Literal(name)).Gap(0).Pinned(x, y);
}

// Walks the levels once and starts a new region node whenever the region changes, so LEVEL_6 opens
// CANADA after the five cities of USA. This needs the levels of a region to be adjacent; a region
// met again later would be built twice.
void AddRegions(Node& node, Rules& rules, RebuildFactoryMap& map) {
    Node* region = nullptr;
    REBUILD_FACTORY_MAP regionType = REBUILD_FACTORY_MAP::NONE;
    for (const auto& [level, state] : rules.Get<StorageDataSo>().RebuildFactoryData->RebuildFactoryStateObjectDic) {
        if (state->RebuildFactoryMap == REBUILD_FACTORY_MAP::NONE) continue;
        if (state->RebuildFactoryMap != regionType) {
            regionType = state->RebuildFactoryMap;
            const Element land = Icon("map_" + ToLower(EnumName(regionType)), Widget::kAuto).Floating();
            region = &Stack(land, Pill(kNavy, Label(Format("rebuild_region_{0}", regionType)))
                                      .Anchored(Align::kEnd, Align::kEnd)
                                      .Margin({0, -40}))
                          .Named(EnumName(regionType))
                          .Build(node);
        }
        map.rebuildFactoryCities.push_back({&City(rules, level, state->RebuildFactoryStatus).Build(*region), region});
    }
}

Element WorldMap(Rules& rules, RebuildFactory& page) {
    const Element sheet = Stack().Named("Map").Size(940, 540).Prepared([&rules, &page](Node& node) {
        auto& map = node.Add<RebuildFactoryMap>();
        page.rebuildFactoryMap = &map;
        AddRegions(node, rules, map);
        // The arrow belongs to the sheet and not to a region, so switching regions leaves it
        // alone. Its pin is replaced with the marker's once a city is shown.
        map.trCurrentCity = &Icon("arrow_down", 72).Named("Arrow").Pinned(0, 0).Build(node);
    });
    return Stack(sheet).Plated(kBlue).Padding({0, 4, 0, 12}).Grow();
}

Element Strip(Rules& rules, RebuildFactory& page) {
    return Stack().Named("Cities").Height(790).Prepared([&rules, &page](Node& node) {
        auto& strip = node.Add<RebuildFactoryScrollView>();
        page.rebuildFactoryItemScrollView = &strip;
        for (const REBUILD_FACTORY_LEVEL level : page.levels)
            strip.rebuildFactoryItems.push_back(&RebuildCard(rules, level).Build(node));
    });
}

Element SideBar(RebuildFactory& page) {
    return Row().Gap(14).Prepared([&page](Node& node) {
        auto& bar = node.Add<RebuildFactorySideBar>();
        page.rebuildFactorySideBar = &bar;
        // The strip's pointer is read at the tap and not here, so the bar does not depend on the
        // strip having been built first.
        const auto moves = [&page](REBUILD_FACTORY_MOVE_DIR direction) {
            return [&page, direction] { page.rebuildFactoryItemScrollView->Move(direction); };
        };
        const auto dot = [&bar](int) {
            return Stack(Stack().Plated(kGold, Finish::kPill, 16).Into(bar.rebuildFactorySideBarDots))
                .Size(32)
                .Plated(kGrey, Finish::kPill, 16);
        };
        // The direction is the way the cards travel: the left arrow sends them RIGHT, which brings
        // the card before.
        Build(node,
              IconButton(kBlue, "chevron_left")
                  .Named("PreviousCity")
                  .Into(bar.btnLeft)
                  .OnTap(moves(REBUILD_FACTORY_MOVE_DIR::RIGHT)),
              Spacer(), Each(static_cast<int>(page.levels.size()), dot), Spacer(),
              IconButton(kBlue, "chevron_right")
                  .Named("NextCity")
                  .Into(bar.btnRight)
                  .OnTap(moves(REBUILD_FACTORY_MOVE_DIR::LEFT)));
    });
}

}  // namespace

void BuildRebuildFactory(Node& root, Rules& rules) {
    auto& page = root.Add<RebuildFactory>(rules.Get<GlobalDataManager>());
    FullPage(root, "rebuild_page_title", WorldMap(rules, page), Strip(rules, page), SideBar(page));
}

}  // namespace merrodale
