/*
 * Covers the small helpers that much of the game leans on. Plain tests run tables of inputs
 * through the number, countdown, price, date, shuffle, amount and manager name functions. The
 * later tests use the engine fixture, because remote configuration, click limiting, scene
 * singletons and the event bus need assets, a scene or passing time.
 */
#include <gmock/gmock.h>

#include <limits>

#include <set>

#include "infrastructure/channels/base_event_invoker.h"
#include "infrastructure/channels/event_manager.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/lists.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/base_amount.h"
#include "infrastructure/scene_singleton.h"
#include "infrastructure/scene_state.h"
#include "support/engine_fixture.h"
#include "ui/kit/button_click.h"

namespace merrodale {
namespace {

using testing::ElementsAre;

TEST(NumberTextTest, ShortFormsCutAndNeverRoundUp) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {0.05, "0"},
        {12.34, "12.3"},
        {100, "100"},
        {999.99, "999.9"},
        {1000, "1K"},
        {1590, "1.5K"},
        {999949, "999.9K"},
        {999999, "1000K"},
        {1234567, "1.2M"},
        {1e15, "1AA"},
        {1e24, "1AD"},
        {2.5e56, "250AN"},
        {-1500, "-1500"},
        // Past the last unit, the power of ten: cut like the rest, and never longer.
        {1e57, "1e57"},
        {2.37e120, "2.3e120"},
        {9.996e200, "1e201"},
        {-4.5e60, "-4.5e60"},
        {std::numeric_limits<double>::max(), "1.8e308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(ToShortString(number), text);
    }
    EXPECT_EQ(ToShort(1590, 1).value, 1.5);
    EXPECT_EQ(ToShort(2.3e120, 1).value, 2.3);
    EXPECT_EQ(ToShort(2.3e120, 1).unit, "e120");
    // Sizes follow other rules than the short numbers. 1536 / 1024 gives 1.5 KB, but 1024000
    // bytes, exactly 1000 KB, already move on to MB, where 0.977 is rounded up to 1.0. A negative
    // size counts as zero.
    EXPECT_EQ(ToSizeString(-3, 1), "0 Bytes");
    EXPECT_EQ(ToSizeString(1536, 1), "1.5 KB");
    EXPECT_EQ(ToSizeString(1024000, 1), "1.0 MB");
}

TEST(HelperTest, CountdownsAndPrices) {
    // 86399 is the last second before a full day. 90061 is 86400 + 3600 + 60 + 1, a day, an hour,
    // a minute and a second; from a day on the seconds are left out, and two of the three formats
    // drop the minutes too. Negative times count as zero.
    const struct {
        std::int64_t seconds;
        const char *clock, *withDays, *units;
    } cases[] = {
        {-5, "00:00:00", "00:00:00", "0s"},
        {59, "00:00:59", "00:00:59", "59s"},
        {120, "00:02:00", "00:02:00", "2m0s"},
        {86399, "23:59:59", "23:59:59", "23h59m59s"},
        {90061, "1 day 1 hours", "1day:1:1", "1 day 1 hours"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Helper::CreateCountDownFormat(each.seconds), each.clock);
        EXPECT_EQ(Helper::CreateCountDownFormatTextWithDayHourMinutes(each.seconds), each.withDays);
        EXPECT_EQ(Helper::CreateCountDownFormatText(each.seconds), each.units);
    }
    EXPECT_EQ(Helper::CreatePriceString(2, 5, 0), "");
    // The amount owned comes before the price. Owning exactly the price is enough, so the colour
    // appears only when 500 are there and 1000 are needed.
    EXPECT_EQ(Helper::CreatePriceString(2, 1000, 1000), "<sprite=2> 1K/1K");
    EXPECT_EQ(Helper::CreatePriceString(2, 500, 1000, 40), "<size=40> <sprite=2></size> <color=#EA0048>500</color>/1K");
}

TEST(HelperTest, ADaysCountersStartAfreshOnALaterDayButNotWhenTheClockGoesBack) {
    const LocalTime now(2026, 3, 10, 23, 59, 59);
    // Keys have no leading zeros and must be compared as dates: as text "2026-3-9" would sort
    // after "2026-3-10" and look like a later day. A key that is not a whole, valid date starts
    // the counters afresh.
    const struct {
        const char* dayKey;
        bool startsAfresh;
    } cases[] = {
        {"2026-3-10", false},                                              // the same day, to its last second
        {"2026-3-9", true},   {"2025-12-31", true}, {"2026-3-11", false},  // the clock set back a day, or a flight west
        {"2026-3-17", false}, {"2026-3-18", true},                         // a week ahead is as far as a key may stand
        {"", true},           {"2026-3", true},     {"2026-13-1", true},  {"2026-3-10x", true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(StartsAfreshOn(now, each.dayKey), each.startsAfresh) << each.dayKey;
    }
}

TEST(HelperTest, RandomSortAlwaysEndsWithTheFirstItem) {
    // The fixed seed makes every run the same. The set folds the 50 results into the distinct
    // orders and sorts them, so both possible orders can be listed exactly.
    Random random(1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 50; ++i) {
        orders.insert(RandomSort<int>({1, 2, 3}, random));
    }
    EXPECT_THAT(orders, ElementsAre(ElementsAre(2, 3, 1), ElementsAre(3, 2, 1)));
}

TEST(BaseAmountTest, StaysBetweenZeroAndItsCap) {
    // An amount of 40 with a cap of 42, carried from line to line. Negative changes are ignored,
    // 40 + 5 stops at 42, the refused 43 takes nothing, and taking 1 from the emptied balance
    // leaves 0.
    BaseAmount cake{40, 42};
    EXPECT_EQ(cake.IncrAmount(-5), 40);
    EXPECT_EQ(cake.DecrAmount(-5), 40);
    EXPECT_EQ(cake.IncrAmount(5), 42);
    EXPECT_FALSE(cake.TryDecrAmount(43));
    EXPECT_TRUE(cake.TryDecrAmount(42));
    EXPECT_EQ(cake.DecrAmount(1), 0);
}

TEST(CommonTypeTest, ManagersAreFoundByWhatTheyLookAfter) {
    using namespace CommonType;
    // A full manager name is accepted as well as the name of what is looked after. An unknown name
    // throws instead of falling back to some manager.
    EXPECT_EQ(GetManagerTypeByTargetName("BAGGING_2"), MANAGER_TYPE::MANAGER_BAGGING_2);
    EXPECT_EQ(GetManagerTypeByTargetName("VEHICLE_K"), MANAGER_TYPE::MANAGER_WORKSHOP_4);
    EXPECT_EQ(GetManagerTypeByTargetName("MANAGER_SUPER_3"), MANAGER_TYPE::MANAGER_SUPER_3);
    EXPECT_THROW(GetManagerTypeByTargetName("VEHICLE_B"), std::invalid_argument);
}

using InfrastructureTest = EngineFixture;

TEST_F(InfrastructureTest, OnlyAUsableRemoteListReplacesTheBuiltInOne) {
    // All items carry the same ConfigId, so the values can only be told apart by their position in
    // the list.
    const auto list = [](std::initializer_list<int> values) {
        Json::Array items;
        for (const int value : values) {
            items.push_back(Json::Object{{"ConfigId", 9}, {"ConfigValue", value}});
        }
        return Json(items).Dump();
    };
    const SceneState place;
    GlobalConfigDataManager config(assets, place);
    // The last two lists parse well but are still refused, one for having five values instead of
    // six, the other for its zero. The same config object is used throughout, so a refused list
    // must not leave some of its values behind.
    for (const std::string& unusable :
         {std::string(), std::string("[{"), std::string("{}"), list({2, 2, 2, 2, 2}), list({2, 2, 2, 2, 2, 0})}) {
        config.InitData(unusable);
        EXPECT_EQ(config.GetRemoteConfig(0), 1) << unusable;
        EXPECT_EQ(config.WEST_WORLD_ALL_TIME(), 388800);
    }
    config.InitData(list({2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(config.GetRemoteConfig(0), 2);
    EXPECT_EQ(config.WEST_WORLD_WAIT(), 5);
}

TEST_F(InfrastructureTest, AnInvokerLetsOneClickInEachHalfSecondThrough) {
    Channel<int> channel;
    std::vector<int> heard;
    channel.Subscribe(scene, [&](int value) { heard.push_back(value); });
    auto& button = scene.Add<ButtonClick>();
    scene.Add<BaseEventInvoker<int>>(channel, 7);
    // The clicks come at 0.1, 0.3 and 0.7 seconds. The second is only 0.2 after the first and is
    // dropped; the third is 0.6 after the first and passes, though just 0.4 after the dropped one.
    // A dropped click must therefore not restart the half second.
    for (const float wait : {0.1f, 0.2f, 0.4f}) {
        RunFor(wait);
        button.Click();
    }
    EXPECT_THAT(heard, ElementsAre(7, 7));
}

TEST_F(InfrastructureTest, ASceneSingletonIsFoundEarlyAndGoesWithItsScene) {
    struct Manager : SceneSingleton<Manager> {};
    struct EarlyBird : Component {
        void OnCreate() override { found = Manager::Instance(GetEngine()); }
        Manager* found = nullptr;
    };
    EXPECT_EQ(Manager::Instance(engine), nullptr);
    // EarlyBird is added before Manager and asks during its own OnCreate, so the lookup has to
    // work without waiting for anything that comes later.
    Node& place = scene.Instantiate("Place", [](Node& root) {
        root.Add<EarlyBird>();
        root.Add<Manager>();
    });
    EXPECT_EQ(place.Get<EarlyBird>()->found, place.Get<Manager>());
    place.Destroy();
    // The singleton is looked up again only after a step, which gives the engine a frame to finish
    // the removal.
    Step();
    EXPECT_EQ(Manager::Instance(engine), nullptr);
}

TEST_F(InfrastructureTest, TheBusKnowsAHandlerByItsOwner) {
    EventManager& bus = EventManager::Instance(engine);
    EXPECT_THROW(EventManager second(engine), SingletonException);
    std::vector<int> heard;
    Node& other = scene.AddChild();
    bus.AddHandler(scene, [&](EEvent, const AreaClick& click) { heard.push_back(click.area); },
                   {EEvent::ClickZoneAreaAction});
    bus.AddHandler(other, [&](EEvent, const AreaClick& click) { heard.push_back(-click.area); },
                   {EEvent::ClickZoneAreaAction});
    // Handlers run in the order they were added, which gives 1 and then -1. The 2 goes out under
    // an event nobody listens to, and once the handler owned by scene is removed, the 3 reaches
    // only the other one, as -3.
    bus.SendEvent(EEvent::ClickZoneAreaAction, {1});
    bus.SendEvent(EEvent::ClickSmallTownAreaAction, {2});
    bus.DelHandler(EEvent::ClickZoneAreaAction, scene);
    bus.SendEvent(EEvent::ClickZoneAreaAction, {3});
    EXPECT_THAT(heard, ElementsAre(1, -1, -3));
}

}  // namespace
}  // namespace merrodale
