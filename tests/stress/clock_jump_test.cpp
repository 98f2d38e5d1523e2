/*
 * Starts a game from a rich save with the clock moved, and checks what the absence pays and what
 * the pages show. Each start gets the same records, so the runs can be compared with one another.
 * Earnings are the balances after a visit to every place, less those in the save.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/storage/durable_file.h"
#include "engine/widgets/inspection.h"
#include "stress/tour.h"

namespace merrodale::stress {
namespace {

using playtest::Driver;

constexpr int64_t kDay = 86400;
constexpr int64_t kTenYears = 3652 * kDay;

/// The clock jumps while the game is closed, with every kind of timer running.
class ClockJump : public testing::Test {
protected:
    std::unique_ptr<Driver> ComeBackAfter(int64_t seconds) const {
        // Written again for each start, so that nothing an earlier game did to the file carries
        // over.
        StagedFile(save, rich.records.Dump()).Commit();
        return std::make_unique<Driver>(playtest::Options{.save = save, .clock = rich.clock + seconds});
    }

    /// What collecting in every place adds to each map's coins.
    std::vector<double> EarningsAfter(int64_t seconds) const {
        const auto driver = ComeBackAfter(seconds);
        for (const Place place : kPlaces) {
            GoTo(*driver, place);
        }
        const Json records = driver->session.Records();
        std::vector<double> earnings;
        for (const char* key : {"COIN_BALANCE", "SMALL_TOWN_BALANCE"}) {
            earnings.push_back(records.At(key).At("Amount").AsDouble() - rich.records.At(key).At("Amount").AsDouble());
        }
        return earnings;
    }

    const RichSave rich{1};
    const TemporaryFolder folder;
    const std::filesystem::path save = folder.Path() / "save.json";
};

TEST_F(ClockJump, TenYearsPayNoMoreThanAFewDaysAndADayBackCostsNothing) {
    const std::vector<double> back = EarningsAfter(-kDay);
    const std::vector<double> days = EarningsAfter(3 * kDay);
    const std::vector<double> years = EarningsAfter(kTenYears);
    for (std::size_t index = 0; index < days.size(); ++index) {
        EXPECT_GE(back[index], 0);
        // Being strictly less than a tenth of three days' earnings also proves that those are
        // above zero, so the comparison with ten years cannot pass on nothing.
        EXPECT_LT(back[index], days[index] / 10);
        EXPECT_NEAR(years[index], days[index], days[index] / 10);
    }
}

TEST_F(ClockJump, NoPageShowsANegativeOrEndlessFigure) {
    // Matches "-5" but not "3-4", where a digit comes before the sign, nor "-20%". The \d in the
    // excluded class stops "-20%" from matching as "-2".
    const std::regex nonsense(R"((^|[^\w])-\d+([^%\d.]|$)|\b(nan|inf|infinity)\b)", std::regex::icase);
    const auto driver = ComeBackAfter(-kDay);
    // The first round looks at the game a day back; the second moves the same running game ten
    // years on.
    for (const int64_t jump : {int64_t{0}, kTenYears}) {
        driver->session.clock.Advance(static_cast<double>(jump));
        for (const Place place : kPlaces) {
            VisitPages(*driver, place, [&] {
                driver->monkey.CheckBalances();
                for (const auto& shown : InspectScreen(driver->session.GetEngine()).texts) {
                    EXPECT_FALSE(std::regex_search(shown.text, nonsense)) << shown.text << " after " << jump << " s";
                }
            });
        }
    }
}

}  // namespace
}  // namespace merrodale::stress
