/*
 * Holds the fixed facts about stores and belts in constant tables and answers lookups from them.
 * One row per store gives its starting capacity, its goods, the shape of its stack, its two
 * vehicle stops and its floor mark. The lookups turn an enum value into an index and return copies
 * of the row's parts, so nothing here changes while the game runs. A row's position is its only
 * link to its enum value: inserting or swapping rows gives stores each other's data without a
 * compile error.
 */
#include "factory/stores/store_tables.h"

#include "infrastructure/common_type/tuning.h"

namespace merrodale::CommonType {
namespace {

using enum ZONE_WEED_TYPE;

// Length times width is one layer and height is the number of layers, so the product of the three
// is how many units can be drawn. That is separate from the capacity: a store that holds more than
// its stack has places for shows a full stack and no more.
struct Stack {
    int length;
    int width;
    int height;
    float heightOffset;
};
// A layer of 4 * 3 units, three layers high, draws up to 36 units.
constexpr Stack kBulk{4, 3, 3, 0};
constexpr Stack kMachine{4, 2, 2, 0};
// The offset is added to the unit height of 0.65, so layers sit 0.8 apart and the fifth starts 4 *
// 0.8 = 3.2 above the first.
constexpr Stack kShelf{6, 1, 5, 0.15f};
constexpr Stack kTruck{5, 1, 5, 0.05f};
constexpr Stack kWorkshop{4, 3, 5, 0.05f};

// An offset from the store's position, in the store's own frame. ZoneStore::MoveTo turns it with
// the store, so one value serves stores that face different ways.
struct Stop {
    float x;
    float y;
};
constexpr Stop kOrigin{0, 0};
constexpr Stop kBehind{-1.5f, -1};
constexpr Stop kInFront{-1.5f, 2.2f};
constexpr Stop kClipperSide{-3.8f, 0.5f};
constexpr Stop kShelfLeft{-3.2f, 1.1f};
constexpr Stop kShelfRight{2.8f, 1.1f};
constexpr Stop kDock{-1.5f, 1.3f};

constexpr int kWeed = ZONE_STORE_WEED_MAX_CAPACITY;
constexpr int kMaterial = ZONE_STORE_MATERIAL_MAX_CAPACITY;
constexpr int kClip = ZONE_STORE_MATERIAL_CLIP_MAX_CAPACITY;
constexpr int kHouse = ZONE_STORE_MATERIAL_CLIP_HOUSE_MAX_CAPACITY;
constexpr int kLine = ZONE_STORE_MATERIAL_FLOW_LINE_MAX_CAPACITY;
constexpr int kStock = ZONE_STORE_ORDER_MAX_CAPACITY;
constexpr int kMarket = ZONE_STORE_SUPERMARKET_MAX_CAPACITY;
constexpr int kTruckLoad = 100;

// The capacity is only what a new record starts with; from then on the record carries its own
// limit. Goods of NULL_ make ZoneStore build no stack, so the stack sizes in such a row draw
// nothing.
struct StoreRow {
    int capacity;
    ZONE_WEED_TYPE goods;
    Stack stack;
    Stop in;
    Stop out;
    std::string_view markName;
};

// In the order of ZONE_STORE_TYPE.
constexpr auto kStores = std::to_array<StoreRow>({
    // The fields' harvest
    {kWeed, WEED_MATERIAL, kBulk, kOrigin, kInFront, ""},
    {kWeed, WEED_MATERIAL, kBulk, kOrigin, kInFront, ""},
    {kWeed, WEED_MATERIAL, kBulk, kOrigin, kBehind, ""},
    {kWeed, WEED_MATERIAL, kBulk, kOrigin, kBehind, ""},
    {kWeed, WEED_MATERIAL, kBulk, kOrigin, kBehind, ""},
    // Material
    {kMaterial, WEED_MATERIAL, kBulk, kBehind, kInFront, ""},
    {kMaterial, WEED_MATERIAL, kBulk, kBehind, kInFront, ""},
    {kMaterial, WEED_MATERIAL, kBulk, kBehind, kInFront, ""},
    // The clippers' inputs and outputs
    {kClip, WEED_MATERIAL, kMachine, kClipperSide, kOrigin, "chucun01 (29)"},
    {kClip, WEED_MATERIAL_2, kMachine, kOrigin, kInFront, "chucun01 (29)_1"},
    {kClip, WEED_MATERIAL, kMachine, kClipperSide, kOrigin, "chucun01 (29)_2"},
    {kClip, WEED_MATERIAL_2, kMachine, kOrigin, kInFront, "chucun01 (29)_3"},
    // Clip houses
    {kHouse, WEED_MATERIAL_2, kBulk, kBehind, kInFront, ""},
    {kHouse, WEED_MATERIAL_2, kBulk, kBehind, kInFront, ""},
    {kHouse, WEED_MATERIAL_2, kBulk, kBehind, kInFront, ""},
    // The bagging machines' inputs and outputs
    {kLine, WEED_MATERIAL_2, kMachine, kBehind, kOrigin, "chucun01 (16)"},
    {1, WEED_BAG, kMachine, kOrigin, kOrigin, ""},
    {kLine, WEED_MATERIAL_2, kMachine, kOrigin, kOrigin, "chucun01 (16)_1"},
    {1, WEED_BAG, kMachine, kOrigin, kOrigin, ""},
    {kLine, WEED_MATERIAL_2, kMachine, kOrigin, kOrigin, "chucun01 (16)_2"},
    {1, WEED_BAG, kMachine, kOrigin, kOrigin, ""},
    // Bottling
    {kLine, WEED_MATERIAL_2, kMachine, kBehind, kOrigin, "chucun01 (20)"},
    {1, WEED_BOTTLE, kMachine, kOrigin, kOrigin, ""},
    {kLine, WEED_MATERIAL_2, kMachine, kOrigin, kOrigin, "chucun01 (20)_1"},
    {1, WEED_BOTTLE, kMachine, kOrigin, kOrigin, ""},
    {kLine, WEED_MATERIAL_2, kMachine, kOrigin, kOrigin, "chucun01 (20)_2"},
    {1, WEED_BOTTLE, kMachine, kOrigin, kOrigin, ""},
    // Cigarettes
    {kLine, WEED_MATERIAL_2, kMachine, kBehind, kOrigin, "chucun01 (24)"},
    {1, WEED_CIGARETTE, kMachine, kOrigin, kOrigin, ""},
    {kLine, WEED_MATERIAL_2, kMachine, kOrigin, kOrigin, "chucun01 (24)_1"},
    {1, WEED_CIGARETTE, kMachine, kOrigin, kOrigin, ""},
    {kLine, WEED_MATERIAL_2, kMachine, kOrigin, kOrigin, "chucun01 (24)_2"},
    {1, WEED_CIGARETTE, kMachine, kOrigin, kOrigin, ""},
    // Each line's order stock and shop shelf
    {kStock, WEED_BAG, kBulk, kBehind, kInFront, "chucun01 (16)_3"},
    {kMarket, WEED_BAG, kShelf, kShelfRight, kOrigin, ""},
    {kStock, WEED_BOTTLE, kBulk, kBehind, kInFront, "chucun01 (20)_3"},
    {kMarket, WEED_BOTTLE, kShelf, kShelfLeft, kOrigin, ""},
    {kStock, WEED_CIGARETTE, kBulk, kBehind, kInFront, "chucun01 (24)_3"},
    {kMarket, WEED_CIGARETTE, kShelf, kShelfRight, kOrigin, ""},
    // The accepted order's truck, by product
    {kTruckLoad, NULL_, kTruck, kDock, kOrigin, ""},
    {kTruckLoad, NULL_, kTruck, kDock, kOrigin, ""},
    {kTruckLoad, NULL_, kTruck, kDock, kOrigin, ""},
    // The festival workshop
    {0, NULL_, kWorkshop, kDock, kOrigin, ""},
});

// The reference points into the constant table, so it stays valid. An index past the last row
// throws std::out_of_range, and so does a negative value, which becomes a huge index in the cast.
const StoreRow& Row(ZONE_STORE_TYPE type) {
    return kStores.at(static_cast<std::size_t>(type));
}

}  // namespace

// Returns the layout and not the capacity, which DefaultStoreCapacity gives. The stops get a z of
// 0 because the table describes them in a plane. The mark name is a view of a string literal, so
// it outlives the returned copy.
StoreLayout ZONE_STORE_CAPACITY_MAP(ZONE_STORE_TYPE type) {
    const StoreRow& row = Row(type);
    return {.productAreaLength = row.stack.length,
            .productAreaWidth = row.stack.width,
            .productAreaHeight = row.stack.height,
            .productHeightOffsett = row.stack.heightOffset,
            .inPoint = {row.in.x, row.in.y, 0},
            .outPoint = {row.out.x, row.out.y, 0},
            .markName = row.markName};
}

// NULL_ is a regular answer, given for the trucks and the workshop, so callers have to test for it
// before they look up a model.
ZONE_WEED_TYPE ZONE_STORE_WEED_TYPE_MAP(ZONE_STORE_TYPE type) {
    return Row(type).goods;
}

// The workshop's 0 makes its new record full while it is empty, since 0 >= 0, so it accepts
// nothing until ResetMaxCapacity gives it a size.
int DefaultStoreCapacity(ZONE_STORE_TYPE type) {
    return Row(type).capacity;
}

TransportStores ZONE_TRANSPORT_STORE_MAP(ZONE_TRANSPORT_TYPE type) {
    using enum ZONE_STORE_TYPE;
    // Rows follow ZONE_TRANSPORT_TYPE. The order within a row matters too: ZoneTransport pairs the
    // i-th source with the belt's i-th spawn distance, and serves the sources in that order when
    // room is short.
    static constexpr auto kBelts = std::to_array<TransportStores>({
        {{ZONE_STORE_BOGGING_A_2, ZONE_STORE_BOGGING_B_2, ZONE_STORE_BOGGING_C_2}, ZONE_STORE_ORDER_A_1},
        {{ZONE_STORE_BOTTLING_A_2, ZONE_STORE_BOTTLING_B_2, ZONE_STORE_BOTTLING_C_2}, ZONE_STORE_ORDER_B_1},
        {{ZONE_STORE_CIGARETTE_A_2, ZONE_STORE_CIGARETTE_B_2, ZONE_STORE_CIGARETTE_C_2}, ZONE_STORE_ORDER_C_1},
    });
    return kBelts.at(static_cast<std::size_t>(type));
}

}  // namespace merrodale::CommonType
