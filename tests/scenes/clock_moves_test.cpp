#include <gmock/gmock.h>

#include "support/game_fixture.h"

namespace merrodale {
namespace {

constexpr const char* kBusyTown = "tests/saves/busy-town.json";
constexpr const char* kEverythingOpen = "tests/saves/everything-open.json";

enum class Place { Factory, Town, DaruDirev };

/// Moves the clock and comes back to a place, whose offline earnings then pay or not.
struct Return {
    const char* move;
    bool pays;
};

struct TimeAwayCase {
    const char* name;
    const char* save;
    Place place;
    std::vector<Return> returns;
};

class ClockMoves : public GameFixture {
protected:
    /// Collects what the offline dialog `page` offers, if it shows, and gives the rise of `balance`.
    double CollectIfOffered(const std::string& page, const std::string& balance) {
        Wait(2);
        if (Run("ui").At("page").AsString() != page) return 0;
        const double before = Run("get " + balance).AsDouble();
        Run("until tappable " + page + "/Collect \n tap " + page + "/Collect");
        Wait(1);
        return Run("get " + balance).AsDouble() - before;
    }

    /// To `place` from the factory's menu just after a start, or from within the town; gives what its offline earnings
    /// paid.
    double Enter(Place place) {
        const double factoryPaid = CollectIfOffered("Offline", "COIN_BALANCE/Amount");
        switch (place) {
            case Place::Factory: return factoryPaid;
            case Place::Town:
                if (!Run("ui").At("page").AsString().starts_with("SmallTown")) Run("until page Menu \n tap Menu/Town");
                return CollectIfOffered("SmallTownOffline", "SMALL_TOWN_BALANCE/Amount");
            case Place::DaruDirev:
                Run("until page Menu \n tap WestWorldEntry \n until page WestWorldMilestoneReward \n tap Join");
                return CollectIfOffered("Offline", "ES3_CACHE_WEST_WORLD_COIN_BALANCE/Amount");
        }
        return 0;
    }
};

TEST_F(ClockMoves, NoStretchOfTimeIsPaidTwice) {
    constexpr Return kDayAhead{"restart 86400", true};
    constexpr Return kDayBack{"restart -86400", false};
    constexpr Return kDayAheadAgain{"restart 86400", false};
    const TimeAwayCase cases[] = {
        {"a day to and fro",
         kBusyTown,
         Place::Factory,
         {kDayAhead, kDayBack, kDayAheadAgain, kDayBack, kDayAheadAgain}},
        {"a day to and fro", kBusyTown, Place::Town, {kDayAhead, kDayBack, kDayAheadAgain, kDayBack, kDayAheadAgain}},
        // Daru Direv is open for only a few days of its cycle.
        {"hours to and fro",
         kEverythingOpen,
         Place::DaruDirev,
         {{"restart 21600", true}, {"restart -21600", false}, {"restart 21600", false}}},
        {"time played, then the clock set back while playing",
         kBusyTown,
         Place::Factory,
         {{"skip -86400 \n wait 3 \n restart 86400", false}}},
        {"time played in the town, then the clock set back while playing",
         kBusyTown,
         Place::Town,
         {kDayAhead, {"skip -86400 \n wait 3 \n restart 86400", false}}},
        {"the clock moved on while playing, and the town entered within the second",
         kBusyTown,
         Place::Town,
         {{"restart \n until page Menu \n skip 86400 \n tap Menu/Town", true}}},
        {"an honest absence past the mark", kBusyTown, Place::Town, {kDayAhead, kDayBack, {"restart 97200", true}}},
        {"a mark that ran more than a week ahead gives way",
         kBusyTown,
         Place::Factory,
         {{"restart 864000", true}, {"restart -864000", false}, {"restart 864000", true}}},
    };
    for (const TimeAwayCase& row : cases) {
        SCOPED_TRACE(row.name);
        StartFrom(row.save);
        Enter(row.place);
        Wait(3);
        for (std::size_t index = 0; index < row.returns.size(); ++index) {
            const Return& back = row.returns[index];
            Run(back.move);
            Run("until started");
            const double paid = Enter(row.place);
            EXPECT_EQ(paid > 0, back.pays) << "return " << index + 1 << " (" << back.move << ") paid " << paid;
        }
    }
}

}  // namespace
}  // namespace merrodale
