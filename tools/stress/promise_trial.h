#pragma once

// Pages that grant or promise something, and the ways a player leaves them: whatever a page has given or promised must
// be held after the next start, once and only once.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/storage/temporary_folder.h"
#include "stress/tour.h"

namespace merrodale::stress {

/// A page that grants something, reached by script from a small save.
struct Grant {
    const char* name;
    /// A file of tests/saves, and members that are merged into it, object by object.
    const char* save;
    const char* records;
    /// From the start to just before the grant.
    const char* reach;
    /// What grants it: a tap, or a relaunch that brings an absence.
    const char* grant;
    /// Where what it grants is paid or shown again, and so visited after the next start.
    Place place;
    /// It opens a page of its own, rather than showing what it paid on the page where it was granted.
    bool opensAPage = true;
    /// What it grants is the absence from its place, which its Welcome Back page offers. Other rows may pass by
    /// Welcome Back pages, whose absences depend on when they are left, and only collect them.
    bool isWelcomeBack = false;
    /// Sets up, after `reach`, what no script can.
    void (*prepare)(playtest::Driver& driver) = nullptr;
    /// What else only grants change in this row's save, by record path, such as the town's coins in a town that earns
    /// none by itself, or the pass's seeds where play completes none of its tasks meanwhile.
    std::vector<const char*> alsoHeld = {};
};

const std::vector<Grant>& Grants();
/// The row of that name.
const Grant& GrantNamed(std::string_view name);

/// A town whose first blueprint lacks one clip of its last level: a blueprint box can draw only that one, and tops up
/// the rest with town coins.
inline constexpr const char* kLastClipMissing = R"({"ES3_CACHE_FESTIVAL_DATA": {"FestivalLevelDic": {"0": 9},
    "Chips": {"0": {"0": 1, "1": 1, "2": 1, "3": 1, "4": 1, "5": 1, "6": 1, "7": 1}}}})";

enum class Leave { Quit, PauseThenEnd, Crash };
inline constexpr std::array kLeaves{Leave::Quit, Leave::PauseThenEnd, Leave::Crash};
std::string LeaveName(Leave how);

/// One game from a grant's save, which books what the Welcome Back pages pay as the pages show it.
class PromisePlay {
public:
    PromisePlay(const Grant& grant, uint64_t seed);

    void Reach();
    /// Runs the grant; for an advert, on to the frame that its answer pays.
    void GrantIt();
    /// Steps until the page of the grant stands and takes input, with its first item or its offer shown; or, for a
    /// grant that opens no page, until the page where it was granted takes input again.
    void AwaitPage();
    /// The same, for no longer than `seconds`; false when none came.
    bool WaitForPage(double seconds);
    /// Takes whatever the pages offer until none is left; then visits the grant's place and does the same there.
    void CollectAll();
    /// Leaves the game that way, and launches it again at once.
    void LeaveAndStart(Leave how);

    /// What the player holds that only grants change (not the coins that play earns), by record path; and for each
    /// place, the seconds of absence that its Welcome Back pages paid.
    Json Holdings() const;

    playtest::Driver& Driver() { return *driver; }

private:
    /// Takes what the top page offers, if anything; false when there is nothing to take.
    bool TakeOffer();
    void CollectHere();

    const Grant& grant;
    TemporaryFolder folder;
    std::optional<playtest::Driver> driver;
    /// The seconds of absence from the grant's place that its Welcome Back pages paid, as they measured them.
    std::int64_t absencePaid = 0;
    bool isAbsencePaid = false;
    /// When the game was left, the later of the clock at the last tick that the file held and the measure of the
    /// absence that the page offered; and the measure of the last absence paid since.
    std::optional<std::int64_t> keptUntil;
    std::optional<std::int64_t> measuredAt;
};

/// The holdings of a player who collected the grant at once, after the next start.
Json CollectedAtOnce(const Grant& grant, uint64_t seed);

/// What differs between the holdings found and the control's, a line for each; empty when they agree. The seconds of
/// absence paid may exceed the control's by the seconds between the last save before the game was left and the
/// measure of the absence after it: time that no save kept as played, which the next start may rightly pay as absence.
std::string Differences(const Json& found, const Json& control);

/// What a run of the trial did.
struct PromiseTally {
    /// Games left by each way, by the order of `kLeaves`.
    std::array<int, 3> leaves{};
    int leavesOnThePage = 0;
    int itemsTakenFirst = 0;
};

/// Plays a grant chosen by the seed, once collected at once and once left at a random moment by a random way, each
/// time followed by the next start and collecting what comes; throws playtest::Failure when what the player then
/// holds differs from the control's.
void KeepPromise(uint64_t seed, PromiseTally& tally);

}  // namespace merrodale::stress
