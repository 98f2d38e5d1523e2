#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <fstream>

#include "engine/core/build_info.h"
#include "engine/storage/durable_file.h"
#include "infrastructure/channels/channels.h"
#include "stress/clock_trial.h"
#include "stress/damage_trial.h"
#include "stress/kill_trial.h"
#include "stress/odd_file_trial.h"
#include "stress/promise_trial.h"

namespace {

using namespace merrodale;
using namespace merrodale::stress;
namespace fs = std::filesystem;

constexpr int kInputsOfOneMonkey = 1000;
constexpr int kMutationsOfOneRichSave = 100;
constexpr int kClockMovesOfOneGame = 40;
constexpr unsigned kSecondsBeforeAHang = 900;
/// A start that waits on an odd file waits for ever, and a start that does not takes a few seconds.
constexpr unsigned kSecondsBeforeAStartHangs = 60;

/// Counts by name, which a run adds up and prints.
using Tally = std::map<std::string, int>;

/// Runs a trial in a process of its own, so that a crash, a hang or a leak fails that trial alone.
bool RunApart(const std::string& name, Tally& tally, const std::function<void(Tally&)>& trial) {
    std::FILE* counts = std::tmpfile();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(kSecondsBeforeAHang);
        int exitStatus = 0;
        Tally own;
        try {
            trial(own);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            exitStatus = 1;
        }
        for (const auto& [key, count] : own) {
            fmt::print(counts, "{} {}\n", key, count);
        }
        std::exit(exitStatus);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    std::rewind(counts);
    std::array<char, 100> key{};
    for (int count = 0; std::fscanf(counts, "%99s %d", key.data(), &count) == 2;) {
        tally[key.data()] += count;
    }
    std::fclose(counts);
    if (status == 0) return true;
    ++tally["failed"];
    fmt::print(stderr, "FAILED{}: {}\n\n",
               WIFSIGNALED(status) ? fmt::format(" ({})", ::strsignal(WTERMSIG(status))) : "", name);
    return false;
}

/// A new game, and then every save of the tests.
std::vector<fs::path> Stages() {
    std::vector<fs::path> stages(fs::directory_iterator(build_info::ProjectRoot() / "tests/saves"), {});
    stages.emplace_back();
    std::ranges::sort(stages);
    return stages;
}

void RunMonkeys(int inputs, uint64_t seed, Tally& tally) {
    const std::vector<fs::path> stages = Stages();
    for (const UI_TYPE page : EnumValues<UI_TYPE>()) {
        tally["page/" + EnumName(page)] = 0;
    }
    for (; inputs > 0; inputs -= kInputsOfOneMonkey, ++seed) {
        const fs::path& save = stages[seed % stages.size()];
        const std::string name =
            fmt::format("monkey, seed {}, from {}", seed, save.empty() ? "a new game" : save.c_str());
        RunApart(name, tally, [&](Tally& own) {
            // Other hours and days bring other offers, and other phases of Daru Direv's cycle.
            const int64_t clock = playtest::Options().clock + static_cast<int64_t>(seed % 1000) * 7 * 3600;
            playtest::Driver driver({.save = save, .clock = clock, .seed = seed});
            for (int left = std::min(inputs, kInputsOfOneMonkey); left > 0; --left) {
                driver.monkey.Act();
                ++own["inputs"];
            }
            for (const auto& [page, count] : driver.monkey.inputsByPage) {
                own["page/" + page] = count;
            }
        });
    }
}

void RunMutations(int count, uint64_t firstSeed, Tally& tally) {
    std::optional<RichSave> rich;
    for (uint64_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        if (!rich || seed % kMutationsOfOneRichSave == 0) rich.emplace(seed / kMutationsOfOneRichSave);
        const MutatedSave mutated = MutateSave(*rich, seed);
        RunApart(fmt::format("save, seed {}, {}", seed, mutated.description), tally,
                 [&](Tally& own) { ++own[PlayMutatedSave(*rich, mutated, seed) ? "accepted" : "refused"]; });
    }
}

void RunClockMoves(int moves, uint64_t seed, Tally& tally) {
    for (; moves > 0; moves -= kClockMovesOfOneGame, ++seed) {
        const int count = std::min(moves, kClockMovesOfOneGame);
        RunApart(fmt::format("clock moves, seed {}", seed), tally, [&](Tally& own) {
            const ClockTally paid = CycleClock(RichSave(seed), seed, count);
            own["moves"] += paid.moves;
            own["absences-paid"] += paid.absencesPaid;
            own["town-cycles-paid"] += paid.cyclesPaid;
            own["moves-on-welcome-back"] += paid.movesOnWelcomeBack;
            own["ends-on-welcome-back"] += paid.endsOnWelcomeBack;
            own["promises-paid"] += paid.promisesPaid;
            own["rounds-joined"] += paid.roundsJoined;
            own["rounds-paid"] += paid.roundsPaid;
            own["visits"] += paid.visits;
            own["countdowns-checked"] += paid.countdownsChecked;
        });
    }
}

void RunKills(int count, uint64_t seed, Tally& tally) {
    const TemporaryFolder folder;
    StagedFile(folder.Path() / "MERRODALE", RichSave(seed).records.Dump()).Commit();
    for (int kill = 0; kill < count; ++kill) {
        const int step = kill % kStepsOfASave;
        RunApart(fmt::format("kill at step {}", step), tally,
                 [&](Tally& own) { ++own[KillWhileSaving(folder.Path(), step) == Survivor::OldSave ? "old" : "new"]; });
    }
}

void RunOddFiles(int count, uint64_t seed, Tally& tally) {
    const RichSave rich(seed);
    for (uint64_t number = seed; number < seed + static_cast<uint64_t>(count); ++number) {
        const OddEntry entry(number);
        RunApart(fmt::format("odd file, seed {}, {}", number, entry.Description()), tally, [&](Tally& own) {
            ::alarm(kSecondsBeforeAStartHangs);
            StartBeside(rich, entry);
            ++own["started"];
        });
    }
}

void RunPromises(int count, uint64_t seed, Tally& tally) {
    for (const uint64_t last = seed + static_cast<uint64_t>(count); seed < last; ++seed) {
        ++tally["games"];
        RunApart(fmt::format("promise, seed {}, {}", seed, Grants()[seed % Grants().size()].name), tally,
                 [&](Tally& own) {
                     PromiseTally kept;
                     const auto count = [&] {
                         own["quits"] += kept.leaves[0];
                         own["pauses-then-ends"] += kept.leaves[1];
                         own["crashes"] += kept.leaves[2];
                         own["left-on-the-page"] += kept.leavesOnThePage;
                         own["items-taken-first"] += kept.itemsTakenFirst;
                     };
                     try {
                         KeepPromise(seed, kept);
                     } catch (...) {
                         count();
                         throw;
                     }
                     count();
                 });
    }
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): only if an option is declared wrongly
    const std::map<std::string, void (*)(int, uint64_t, Tally&)> trials{
        {"monkey", RunMonkeys},    {"saves", RunMutations}, {"kills", RunKills},
        {"clocks", RunClockMoves}, {"files", RunOddFiles},  {"promises", RunPromises}};
    std::string trial;
    int count = 0;
    uint64_t seed = 0;
    CLI::App app("Tries to break Merrodale. See docs/playtest.md.");
    app.add_option("TRIAL", trial, "What to try")->required()->check(CLI::IsMember(trials));
    app.add_option("COUNT", count, "How many inputs, saves, kills, clock moves, odd files or promises")
        ->required()
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "The first seed (default: 0)");
    try {
        app.parse(argc, argv);
        Tally tally{{"failed", 0}};
        trials.at(trial)(count, seed, tally);
        fmt::print("{}\n", Json(Json::Object(tally.begin(), tally.end())).Dump());
        return tally["failed"] == 0 ? 0 : 1;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "merrodale-stress: {}\n", error.what());
        return 1;
    }
}
