/*
 * Drives a running game through its three places and their pages, and makes a well-filled save
 * from such a trip. Moves between places go one scene at a time, and the place is read afresh from
 * the open pages after each, so a tap that leads elsewhere is corrected on the next pass. Visits
 * do their work through a callback, which may leave the page or even the place.
 */
#include "stress/tour.h"

#include "commerce/rewards/box_reward_so.h"
#include "engine/core/build_info.h"
#include "engine/scene/engine.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/storage_data_so.h"
#include "playtest/screen_query.h"
#include "scenes/game.h"

namespace merrodale::stress {
namespace {

using enum UI_TYPE;
using playtest::Driver;

// The least number of top-level keys that a rich save may have. Only the count is checked, not the
// names.
constexpr std::size_t kKeysOfBothMaps = 58;

std::vector<UI_TYPE> PagesOf(Place place) {
    switch (place) {
        case Place::Town: return {SmallTownAdministrator, SmallTownShop, SmallTownMoneyUp};
        case Place::DaruDirev: return {Plantation, Machine, Manager, Order, TaskSystem, Shop, WestWorldMilestoneReward};
        default:
            return {Plantation, Machine,      Manager,        Order,      TaskSystem, Shop,    MoneyUp,
                    PassSystem, WeedResearch, RebuildFactory, DataCenter, Setting,    Festival};
    }
}

/// The members, at any depth, that hold work under way.
constexpr std::array kWorkUnderWay{"CycleShare",           "IsPushed",           "IsPopped", "Trips",    "onBelt",
                                   "ZoneWeedWorkerStates", "ZoneWeedWorkerJobs", "Place",    "IsPlaced", "BuySeconds"};

void EraseWorkUnderWay(Json& value) {
    if (value.IsArray()) {
        for (Json& entry : value.AsArray()) {
            EraseWorkUnderWay(entry);
        }
    } else if (value.IsObject()) {
        std::erase_if(value.AsObject(), [](const auto& member) {
            // Matches the exact name at any depth and drops the member with all it holds. Erasing
            // comes before the descent, so dropped members are not walked.
            return std::ranges::find(kWorkUnderWay, member.first) != kWorkUnderWay.end();
        });
        for (auto& [name, member] : value.AsObject()) {
            EraseWorkUnderWay(member);
        }
    }
}

}  // namespace

Place PlaceOf(Driver& driver) {
    // The base page is the first in the list, so at least one page must be open. Any base other
    // than the two menus below counts as the factory; Daru Direv is WestWorld in the code.
    const std::string base = playtest::OpenPages(driver.session.GetGame()).front();
    if (base == EnumName(SmallTownMenu)) return Place::Town;
    return base == EnumName(WestWorldMenu) ? Place::DaruDirev : Place::Factory;
}

void StepTowards(Driver& driver, Place here, Place place) {
    ScenePersistence& persistence = *ScenePersistence::Instance(driver.session.GetEngine());
    if (here == Place::Town) {
        persistence.SmallTownBackToWorld();
    } else if (here == Place::DaruDirev) {
        persistence.WestWorldBackToWorld();
    } else if (place == Place::Town) {
        persistence.LoadToSmallTown();
    } else {
        // Also reached when both places are the factory, so callers must first check that a move
        // is needed, as GoTo does.
        persistence.LoadToWestWorld();
    }
}

void GoTo(Driver& driver, Place place) {
    constexpr int kMostMoves = 10;
    // From the town to Daru Direv takes two moves, and a third pass sees the arrival. The place is
    // not checked again after the tenth move.
    for (int moves = 0; moves < kMostMoves; ++moves) {
        driver.monkey.FindWayBack();
        const Place here = PlaceOf(driver);
        if (here == place) return;
        StepTowards(driver, here, place);
    }
    throw playtest::Failure("the game keeps leaving the place that it was sent to");
}

void VisitPages(Driver& driver, Place place, const std::function<void()>& visit) {
    GoTo(driver, place);
    // The base page gets a visit of its own, so the town, with three pages, calls this four times.
    visit();
    for (const UI_TYPE page : PagesOf(place)) {
        // Repeated before each page, because the last visit may have left a page open or moved the
        // player away.
        GoTo(driver, place);
        driver.session.GetGame().GetChannels().uiShowSE.Raise({page});
        driver.session.Wait(0.5);
        visit();
    }
    GoTo(driver, place);
}

void Tour(Driver& driver, int tapsOnEachPage) {
    for (const Place place : kPlaces) {
        VisitPages(driver, place, [&] {
            for (int taps = 0; taps < tapsOnEachPage; ++taps) {
                driver.monkey.Explore();
                driver.session.Wait(0.2);
            }
            // Checked once for each visit, after its taps, so a failure points to the page just
            // explored or one it led to.
            driver.monkey.CheckBalances();
        });
    }
}

RichSave::RichSave(uint64_t seed) {
    Driver driver({.save = build_info::ProjectRoot() / "tests/saves/everything-open.json", .seed = seed});
    // Four taps on each of 26 visits (14 in the factory, 4 in the town, 8 in Daru Direv) make 104
    // taps.
    Tour(driver, 4);
    GameData& player = *driver.session.GetGame().GetRules().Get<StorageDataSo>().GameData;
    // One box as an older file kept it, undrawn, and one drawn and partly shown.
    player.WaitingBoxes.push_back({CommonType::REWARD_BOX_ID_NORMAL});
    player.WaitingBoxes.push_back(
        driver.session.GetGame().GetRules().Get<BoxRewardSo>().Draw(CommonType::REWARD_BOX_ID_SUPER));
    // The back is the drawn box, so this must follow its push.
    player.WaitingBoxes.back().ItemsShown = 1;
    player.PackageBoxIds.Set(CommonType::REWARD_BOX_ID_NORMAL, 1);
    records = driver.session.Records();
    // Read with no wait after the records, so that both belong to the same moment of play.
    clock = driver.session.clock.Now();
    if (records.AsObject().size() < kKeysOfBothMaps) throw playtest::Failure("the rich save lacks some keys");
}

Json WithoutWorkUnderWay(Json record) {
    // The record was passed by value, so the caller's own keeps its work under way.
    EraseWorkUnderWay(record);
    return record;
}

}  // namespace merrodale::stress
