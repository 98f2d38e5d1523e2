#include "stress/clock_trial.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_data_so.h"
#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/storage/durable_file.h"
#include "factory/income/offline_so.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/game_time.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/festival/festival_data.h"
#include "modes/small_town/small_town_data.h"
#include "modes/west_world/west_world_data.h"
#include "modes/west_world/west_world_manager.h"
#include "playtest/screen_query.h"
#include "progression/boosts/money_up_data.h"
#include "progression/boosts/no_sleep_data.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/research/weed_research_data.h"
#include "scenes/game.h"

namespace merrodale::stress {
namespace {

using playtest::Driver;
using playtest::Failure;

constexpr std::int64_t kDay = 86400;
/// The clock moves by one of these, either way; the longer ones reach past the week after which a mark gives way.
constexpr std::array<std::int64_t, 6> kMoves{600, 3 * 3600, kDay, 3 * kDay, 9 * kDay, 20 * kDay};
constexpr double kLookSeconds = 0.25;
constexpr double kLongestSettle = 30;
constexpr std::array kPlaceNames{"the factory", "the town", "Daru Direv"};

struct Stretch {
    std::int64_t from = 0;
    std::int64_t to = 0;
};

/// The stretches of time that one place has had: played, by the stamps of its ticks, or offered and paid for by its
/// Welcome Back page. No second of them may be had twice.
class Ledger {
public:
    void Played(std::int64_t from, std::int64_t to) {
        Ran(to);
        if (!stretches.empty() && stretches.back().to >= from && stretches.back().from <= from) {
            stretches.back().to = std::max(stretches.back().to, to);
        } else {
            stretches.push_back({from, to});
        }
    }

    /// The game's mark reached this time, though the clock may have jumped there.
    void Ran(std::int64_t now) { reach = std::max(reach, now); }

    /// Throws when any second of the stretch has been had before.
    void Paid(const std::string& what, Stretch paid) {
        for (const Stretch& had : stretches) {
            const std::int64_t shared = std::min(had.to, paid.to) - std::max(had.from, paid.from);
            if (shared > 0) {
                throw Failure(fmt::format("{} counts {} to {}, of which {} s were had before, from {} to {}", what,
                                          paid.from, paid.to, shared, had.from, had.to));
            }
        }
        Played(paid.from, paid.to);
    }

    /// Once the clock is further behind the latest time that the place ran than the game's mark may be, the game
    /// forgets what came before. The game asks at its ticks and measures, and this at its looks, at the end of each
    /// measure and at each save, by the same rule; they differ only while the clock stands within the second between a
    /// tick and a look at the edge of that week.
    void Forget(std::int64_t now) {
        if (reach - now <= kPaidMarkGivesWayAfter) return;
        stretches.clear();
        reach = now;
    }

    void Clear() {
        stretches.clear();
        reach = 0;
    }

private:
    std::vector<Stretch> stretches;
    std::int64_t reach = 0;
};

/// What the game records of one place's time, in `GAME_TIME` and in `OfflineSo`: the stamp of its last tick, the
/// seconds that its Welcome Back page offers, the moment at which its latest absence was measured, and its mark of paid
/// time.
struct Marks {
    std::int64_t stamp = 0;
    std::int64_t offered = 0;
    std::int64_t end = 0;
    std::int64_t paidUntil = 0;
};

/// A stretch that a Welcome Back page offers and has not paid; `carried` once it has outlived an end of the game.
struct Offer {
    Stretch stretch;
    bool carried = false;
};

/// The rounds of Daru Direv whose milestones have been paid, which are never offered, joined or paid again; short of
/// the week after which the game lets a round that ends that far ahead of the clock give way.
class RoundLedger {
public:
    /// Books a look at the score, and throws when a round is joined or paid a second time, or the map opens in one.
    void Look(const WestWorldMilestoneData& score, WestWorldManager& manager, const WestWorldCycle& cycle,
              bool isOnMainMap) {
        const int current = cycle.GetCurrentWestWorldRound();
        // The latest paid round keeps every round before it shut, and gives way for all of them.
        if (!paid.empty() && cycle.SecondsUntilRoundEnds(*paid.rbegin()) > kPaidMarkGivesWayAfter) paid.clear();
        const int stamp = score.WestWorldRewardRound;
        if (stamp > 0 && (!last || stamp != last->WestWorldRewardRound) && paid.contains(stamp)) {
            throw Failure(fmt::format("Daru Direv's round {} was joined after it was paid", stamp));
        }
        // After a crash the score is the file's, which may be from before the round was joined; nothing was joined or
        // paid by that.
        if (last && stamp > 0 && stamp != last->WestWorldRewardRound) ++roundsJoined;
        if (last && stamp < 0 && last->WestWorldRewardRound > 0 && last->MaxDollar > 0) {
            if (!paid.insert(last->WestWorldRewardRound).second) {
                throw Failure(fmt::format("Daru Direv's round {} was paid twice", last->WestWorldRewardRound));
            }
            ++roundsPaid;
        }
        last = score;
        if (!isOnMainMap || !paid.contains(current)) return;
        manager.RefreshState();
        if (manager.WestWorldState == WEST_WORLD_STATE::OPEN) {
            throw Failure(fmt::format("Daru Direv opened in round {}, which was paid", current));
        }
    }

    /// The game goes back to its last save, which holds every round paid, as a grant is saved with its frame.
    void Crashed() { last.reset(); }

    int roundsJoined = 0;
    int roundsPaid = 0;

private:
    std::set<int> paid;
    // Unknown from a crash to the next look.
    std::optional<WestWorldMilestoneData> last;
};

/// Each running countdown of either map, measured from when it was granted or first seen: it loses just the time
/// played since, in any place, by the frames, whether its map was being played or lay in the file, and whatever a clock
/// set back did meanwhile, through quits and relaunches. Where the clock went forward it may lose more, but never less,
/// and is measured afresh from there. A crash takes the game back to its last save, and each countdown with it. A map's
/// countdowns are seen only while it is being played, and only those that no one but this trial grants.
class CountdownLedger {
public:
    /// What a countdown has left is read in whole seconds, at the clock of the last look at it, and the
    /// game keeps below a second of set-backs that it has yet to take off them: a countdown stays within this of the
    /// time played, from wherever it is measured, however many set-backs, looks and relaunches come between.
    static constexpr std::int64_t kBandMilliseconds = 1000;
    static constexpr std::int64_t kGrantedSeconds = 5 * kDay;

    /// At each look, the time that the frames have played and the clock, both in milliseconds, and whether the game
    /// has read its file. A launch is time played from its first frame, those before it has read the file among them,
    /// as a clock left alone would tell it.
    void Played(std::int64_t playedNow, std::int64_t clockNow, bool hasRead) {
        const std::int64_t played = playedNow - std::exchange(lastPlayed, playedNow);
        const std::int64_t advance = clockNow - std::exchange(lastClock, clockNow);
        // The trial's clock moves with the frames, to the millisecond, unless it is moved.
        const bool forward = advance > played + kWaverMilliseconds;
        // A clock moved since the last frame, which no frame has followed yet.
        unfollowed = played == 0 ? unfollowed || advance != 0 : false;
        for (auto& [name, entry] : entries) {
            entry.due -= played;
            entry.clockWentForward = entry.clockWentForward || forward;
        }
        hadRead = hasRead;
    }

    /// A new game, which has not read its file yet, and is measured from its saves.
    void Relaunched(StorageDataSo& hub, const Engine& engine, const SteadyClock& playedClock, const Clock& clock) {
        hadRead = false;
        hub.saved.Subscribe(engine.Root(), [this, &playedClock, &clock] {
            Saved(playedClock.Milliseconds(), clock.NowMilliseconds());
        });
    }

    /// The game ended without a word, and starts from its last save: each countdown is where it was then, and one that
    /// was granted or first seen since is measured afresh. So does the clock of its last tick, and the time played
    /// since, which the countdowns lost with the crash, is to the next launch a clock gone forward.
    void Crashed() {
        entries = lastSave;
        lastClock = clockAtSave;
    }

    /// Forgets the countdowns of a map that starts afresh.
    void Forget(bool inDaruDirev) {
        for (auto* held : {&entries, &lastSave}) {
            std::erase_if(*held, [&](const auto& entry) { return entry.first.starts_with(MapName(inDaruDirev)); });
        }
    }

    /// Starts the boosts of the map being played, and the town's, afresh where they have run out.
    void Grant(StorageDataSo& hub, bool inDaruDirev, std::int64_t now) {
        const auto grant = [&](const std::string& name, std::int64_t& end, std::int64_t& left) {
            if (left > 0) return;
            end = now + kGrantedSeconds;
            left = kGrantedSeconds;
            entries.erase(name);
        };
        const std::string map = MapName(inDaruDirev);
        grant(map + "double income", hub.MoneyUpData->MoneyUpEndTimestamp, hub.MoneyUpData->CountDown);
        grant(map + "double speed", hub.SpeedUpData->SpeedUpEndTimestamp, hub.SpeedUpData->CountDown);
        grant("the town's boost", hub.SmallTownExperienceUpData->MoneyUpEndTimestamp,
              hub.SmallTownExperienceUpData->CountDown);
        // As the next tick would, so that every countdown held has what its seconds left say from the same clock.
        hub.FollowClock(now);
    }

    /// Checks the countdowns of the map being played, and those that both share; gives how many ran. A shop product's
    /// rest ends its length after the purchase.
    int Look(const StorageDataSo& hub, const ShopDataSo& products, bool isDebugBuild, bool inDaruDirev,
             std::int64_t clockNow) {
        if (unfollowed) return 0;
        const std::string map = MapName(inDaruDirev);
        // The game has yet to take off the set-backs below a second, which the countdowns still have.
        const std::int64_t behind = hub.CountDownsBehindMilliseconds();
        if (std::abs(behind) >= 1000 + kWaverMilliseconds) {
            throw Failure(fmt::format("the countdowns have {} ms of set-backs yet to take", behind));
        }
        int running = 0;
        // What each has left by the clock as it now stands, to the millisecond. Each look at a countdown leaves its end
        // what it has left after that look's clock, and a page may look at one between ticks, at a later clock than
        // the tick's; so it is measured from its own end, which gives what the next look will find.
        const auto see = [&](const std::string& name, std::int64_t left, std::int64_t end) {
            const std::int64_t has = end * 1000 - clockNow - behind;
            Entry& entry = entries[name];
            // One that ran out may have started again.
            if (entry.seen && entry.left > 1) {
                ++running;
                const bool lostTooLittle = has > entry.due + kBandMilliseconds;
                const bool ranOut = left <= 0 && entry.due <= kBandMilliseconds;
                const bool lostTooMuch = !entry.clockWentForward && !ranOut && has < entry.due - kBandMilliseconds;
                if (lostTooLittle || lostTooMuch) {
                    throw Failure(fmt::format("{} has {:.3f} s left, but should have {:.3f} s", name,
                                              static_cast<double>(has) / 1000, static_cast<double>(entry.due) / 1000));
                }
            }
            if (!entry.seen || entry.left <= 1 || entry.clockWentForward) {
                entry = {.seen = true, .due = has};
            }
            entry.left = left;
        };
        see(map + "double income", hub.MoneyUpData->CountDown, hub.MoneyUpData->MoneyUpEndTimestamp);
        see(map + "the chest's rest", hub.MoneyUpData->CanClaimCountDown, hub.MoneyUpData->CanClaimBoxRewardTimeStamp);
        see(map + "double speed", hub.SpeedUpData->CountDown, hub.SpeedUpData->SpeedUpEndTimestamp);
        see(map + "drivers awake", hub.NoSleepData->CountDown, hub.NoSleepData->NoSleepEndTimestamp);
        see(map + "the free box's advert", hub.ShopData->BoxAdCountDown, hub.ShopData->WatchBoxAdCountDownEndTimestamp);
        for (const ShopObject& product : products.ShopObjects) {
            const auto state = hub.ShopData->ShopStates.Find(product.ProductId);
            if (state == nullptr) continue;
            see(map + product.ProductId, (*state)->CanPurchaseCountDown,
                SaturatingAdd((*state)->LatestPurchasedTimestamp, product.GetPurchaseDuration(isDebugBuild)));
        }
        const FestivalStageStateObject& site = *hub.FestivalData->FestivalStageStateObject;
        see(map + "the festival site", site.BuildCountDown, site.buildEndTimestamp);
        see("no adverts", hub.GameData->NoAdCountDown, hub.GameData->NoAdEndTimestamp);
        see("the town's boost", hub.SmallTownExperienceUpData->CountDown,
            hub.SmallTownExperienceUpData->MoneyUpEndTimestamp);
        for (const auto& [level, research] : hub.WeedResearchData->WeedResearchStateObjectDic) {
            see(fmt::format("research {}", ToInt(level)), research->WeedResearchEndCountDown,
                research->WeedResearchEndTimeStamp);
        }
        return running;
    }

private:
    struct Entry {
        bool seen = false;
        std::int64_t left = 0;  // in whole seconds, at the last look
        std::int64_t due = 0;   // what it should have left now, in milliseconds
        bool clockWentForward = false;
    };

    static std::string MapName(bool inDaruDirev) { return inDaruDirev ? "Daru Direv's " : "the main map's "; }

    /// The clock and the time played are read a hair apart, as the game reads them.
    static constexpr std::int64_t kWaverMilliseconds = 50;

    /// Everything, the countdowns' time played up to now with it, has reached the disk.
    void Saved(std::int64_t playedNow, std::int64_t clockNow) {
        lastSave = entries;
        clockAtSave = clockNow;
        if (!hadRead) return;
        for (auto& [name, entry] : lastSave) {
            entry.due -= playedNow - lastPlayed;
        }
    }

    std::map<std::string, Entry> entries;
    // As they stood at the last save.
    std::map<std::string, Entry> lastSave;
    // At the last look, also one before a start, in milliseconds: the time that the frames have played, and the clock.
    std::int64_t lastPlayed = 0;
    std::int64_t lastClock = 0;
    // The clock at the last save, in milliseconds.
    std::int64_t clockAtSave = 0;
    bool hadRead = false;
    bool unfollowed = false;
};

class ClockCycler {
public:
    ClockCycler(const RichSave& rich, uint64_t seed) : random(seed) {
        StagedFile(folder.Path() / "save.json", rich.records.Dump()).Commit();
        driver.emplace(playtest::Options{.save = folder.Path() / "save.json", .clock = rich.clock, .seed = seed});
        ReadFile(Ending::Quit);
        FollowLaunch();
        Settle();
    }

    void Move() {
        if (random.IntBetween(0, 2) == 0) return VisitAcrossClockMove();
        const std::int64_t seconds = RandomMove();
        if (random.IntBetween(0, 1) == 0) {
            driver->session.Quit();
            ReadFile(Ending::Quit);
            Relaunch(static_cast<double>(seconds));
        } else {
            driver->session.clock.Advance(static_cast<double>(seconds));
        }
        Settle();
        GoTo(random.Pick(kPlaces));
        if (PlaceOf(*driver) == Place::Factory) VisitMilestones();
        for (int looks = random.IntBetween(4, 20); looks > 0; --looks) {
            Step();
        }
        if (exists(driver->session.DataPath() / "MERRODALE.damaged-1")) {
            throw Failure("the game took a save of its own for damaged");
        }
        ++tally.moves;
    }

    ClockTally tally;

private:
    /// Plays a while in the other map, during which the clock goes back by less than the time played there, so that
    /// only a countdown that follows the clock all along sees it; and maybe forward too. Then back, and plays on.
    void VisitAcrossClockMove() {
        const bool inDaruDirev = GetGame().GetRules().Get<GlobalDataManager>().IsInWestWorld();
        if (GetGame().HasStarted()) countdowns.Grant(Hub(), inDaruDirev, driver->session.clock.Now());
        const Place home = PlaceOf(*driver);
        GoTo(inDaruDirev ? Place::Factory : Place::DaruDirev);
        const int played = random.IntBetween(20, 90);
        PlayFor(played);
        driver->session.clock.Advance(-static_cast<double>(random.IntBetween(1, played - 5)));
        PlayFor(random.IntBetween(1, 10));
        if (random.IntBetween(0, 3) == 0) driver->session.clock.Advance(static_cast<double>(random.Pick(kMoves)));
        Settle();
        GoTo(home);
        PlayFor(random.IntBetween(1, 5));
        ++tally.visits;
        ++tally.moves;
    }

    void PlayFor(int seconds) {
        for (int played = 0; played < seconds; ++played) {
            driver->session.Wait(1);
            Look();
        }
    }

    /// What one look finds: the balances that a Welcome Back page pays, and where.
    struct Reading {
        std::int64_t now = 0;
        double coins = 0;
        double townCoins = 0;
        bool inDaruDirev = false;
        std::optional<Place> place;
    };

    std::int64_t RandomMove() { return random.Pick(kMoves) * (random.IntBetween(0, 1) == 0 ? -1 : 1); }

    Game& GetGame() const { return driver->session.GetGame(); }
    StorageDataSo& Hub() const { return GetGame().GetRules().Get<StorageDataSo>(); }

    void GoTo(Place place) {
        constexpr int kMostMoves = 4;
        for (int moves = 0; moves < kMostMoves && PlaceOf(*driver) != place; ++moves) {
            StepTowards(*driver, PlaceOf(*driver), place);
            Settle();
        }
    }

    /// Opens Daru Direv's milestones from the main map, as the entry or a start would, and collects them or joins the
    /// round when the page offers that.
    void VisitMilestones() {
        GetGame().GetChannels().uiShowSE.Raise({UI_TYPE::WestWorldMilestoneReward});
        for (int looks = 0; looks < 4; ++looks) {
            Step();
        }
        for (const char* action : {"WestWorldMilestoneReward/Collect", "WestWorldMilestoneReward/Join"}) {
            if (driver->hands.CanTap(action)) {
                driver->hands.Tap(driver->hands.Require(action));
                break;
            }
        }
        Settle();
    }

    /// Plays until a base page takes input, taking what an offline dialog offers on the way.
    void Settle() {
        for (double waited = 0; waited < kLongestSettle; waited += kLookSeconds) {
            Step();
            Game& game = GetGame();
            if (!game.HasStarted() || !playtest::IsInputFree(game)) continue;
            const std::string top = playtest::TopPage(game);
            if (top == "Offline" || top == "SmallTownOffline") {
                // Sometimes the game ends with the page up, at once or a few seconds on.
                if (random.IntBetween(0, 3) == 0) {
                    EndWithPageUp();
                    continue;
                }
                // Sometimes the clock moves while the dialog is up, after it measured the absence.
                if (random.IntBetween(0, 2) == 0) {
                    driver->session.clock.Advance(static_cast<double>(RandomMove()));
                    ++tally.movesOnWelcomeBack;
                }
                const Place place = top == "SmallTownOffline" ? Place::Town : PlaceOf(*driver);
                const bool collects = driver->hands.CanTap(top + "/Collect");
                if (collects) driver->hands.Tap(driver->hands.Require(top + "/Collect"));
                Look();
                // A page that has paid offers nothing more.
                if (collects && places[place].seen.offered != 0 &&
                    std::ranges::count(playtest::OpenPages(game), top) == 0) {
                    throw Failure(fmt::format("{}'s Welcome Back page paid, and still offers {} s",
                                              kPlaceNames[static_cast<std::size_t>(place)],
                                              places[place].seen.offered));
                }
            } else if (playtest::OpenPages(game).size() > 1) {
                driver->monkey.FindWayBack();
                Look();
            } else {
                CheckPromisesOffered();
                return;
            }
        }
        throw Failure("the game did not settle after a move of the clock");
    }

    enum class Ending { Quit, PauseThenEnd, Crash };

    /// Ends the game while `place`'s Welcome Back page is up, which promises its absence to the next start or visit,
    /// and launches it again after a while.
    void EndWithPageUp() {
        for (int looks = random.IntBetween(0, 20); looks > 0; --looks) {
            Step();
        }
        const auto ending = static_cast<Ending>(random.IntBetween(0, 2));
        const double awaySeconds = random.IntBetween(0, 1) == 0 ? random.IntBetween(1, 300) : RandomMove();
        if (ending == Ending::Quit) driver->session.Quit();
        if (ending == Ending::PauseThenEnd) driver->session.SetPaused(true);
        ReadFile(ending);
        Relaunch(awaySeconds);
        ++tally.endsOnWelcomeBack;
    }

    /// Books what the file holds when the game ends, or before it first starts. A quit or a pause writes all that
    /// each place has had and been offered. A crash loses what came after the last save: the time that each place had
    /// since, which the next start measures again, and the offers that it made since, which are the last of its
    /// page's; the other ledgers start afresh.
    void ReadFile(Ending ending) {
        const std::optional<std::string> text = ReadFileIfPresent(driver->session.DataPath() / "MERRODALE");
        const Json file = text ? Json::Parse(*text) : Json();
        const Json* stamps = file.Find("GAME_TIME");
        const auto read = [stamps](const char* key) {
            const Json* value = stamps ? stamps->Find(key) : nullptr;
            return value ? value->AsInt64() : std::int64_t{0};
        };
        for (const Place place : kPlaces) {
            const std::array<const char*, 3> keys = FileKeys(place);
            const std::int64_t stamp = read(keys[0]);
            const std::int64_t held = read(keys[2]);
            std::vector<Offer>& offered = offers[place];
            const std::string name = kPlaceNames[static_cast<std::size_t>(place)];
            if (ending == Ending::Crash) {
                // The page's offer grows by one absence at a time, and each reaches the file at the next save.
                std::int64_t sum = 0;
                std::size_t kept = 0;
                while (kept < offered.size() && sum < held) {
                    sum += Seconds(offered[kept++].stretch);
                }
                if (sum != held) {
                    throw Failure(
                        fmt::format("the file holds {} s offered for {}, which is none of the first of "
                                    "the {} s that its Welcome Back page offered",
                                    held, name, Seconds(offered)));
                }
                offered.resize(kept);
                // What the place had since, by ticks or offers, the next start measures again, wherever the clock
                // stood: seconds played after a set-back may lie behind the file's stamp and still be lost.
                ledgers[place] = savedLedgers[place];
            } else if (held != Seconds(offered)) {
                throw Failure(fmt::format("the file holds {} s offered for {}, but its Welcome Back page offered {} s",
                                          held, name, Seconds(offered)));
            } else if (Tracked& tracked = places[place];
                       tracked.runFrom && stamp != tracked.seen.stamp && stamp > *tracked.runFrom) {
                // A tick since the last look. A stamp that none has moved since is no tick: after a set-back of more
                // than the week, one that the place has not ticked over yet lies ahead of the clock.
                ledgers[place].Played(*tracked.runFrom, stamp);
            }
            // The next launch lets the file's mark give way, if it does, before any look sees it.
            ledgers[place].Ran(read(keys[1]));
            for (Offer& offer : offered) {
                offer.carried = true;
            }
            // The next launch measures each place afresh, from what it reads here.
            places[place] = {.seen = {.stamp = stamp, .offered = held}};
        }
        if (ending != Ending::Crash) return;
        cycleStarts.clear();
        buildingLedgers.clear();
        countdowns.Crashed();
        rounds.Crashed();
    }

    /// Launches the game again after `awaySeconds`, and plays it frame by frame until it has read its file, from which
    /// its countdowns run.
    void Relaunch(double awaySeconds) {
        driver->session.Relaunch(awaySeconds);
        FollowLaunch();
    }

    /// Follows a launch until it has read the file, frame by frame, from which on its countdowns run.
    void FollowLaunch() {
        countdowns.Relaunched(Hub(), driver->session.GetEngine(), driver->session.playedClock, driver->session.clock);
        // A save holds all that the places had by the last look, and a crash goes back to it; less what the game forgot
        // by the clock of the save, as its marks gave way before it wrote them, though no look has seen that yet.
        Hub().saved.Subscribe(driver->session.GetEngine().Root(), [this] {
            savedLedgers = ledgers;
            for (auto& [place, ledger] : savedLedgers) {
                ledger.Forget(driver->session.clock.Now());
            }
        });
        Look();
        constexpr int kMostFrames = 600;
        for (int frames = 0; frames < kMostFrames && !Hub().isInit; ++frames) {
            driver->session.Step();
            Look();
        }
    }

    /// The keys of a place's stamp, mark and offer in `GAME_TIME`.
    static std::array<const char*, 3> FileKeys(Place place) {
        switch (place) {
            case Place::Town:
                return {"latestSmallTownTimestamp", "paidUntilSmallTownTimestamp", "offeredSmallTownAway"};
            case Place::DaruDirev:
                return {"latestWestWorldTimestamp", "paidUntilWestWorldTimestamp", "offeredWestWorldAway"};
            default: return {"latestTimestamp", "paidUntilTimestamp", "offeredAway"};
        }
    }

    /// What the game records of a place's time now.
    Marks MarksOf(Place place) {
        const GameTime& stamps = *Hub().GameTime;
        const OfflineSo& offline = GetGame().GetRules().Get<OfflineSo>();
        switch (place) {
            case Place::Town:
                return {stamps.latestSmallTownTimestamp, stamps.offeredSmallTownAway,
                        offline.SmallTownOfflineEndTimestamp, stamps.paidUntilSmallTownTimestamp};
            case Place::DaruDirev:
                return {stamps.latestWestWorldTimestamp, stamps.offeredWestWorldAway,
                        offline.WestWorldOfflineEndTimestamp, stamps.paidUntilWestWorldTimestamp};
            default:
                return {stamps.latestTimestamp, stamps.offeredAway, offline.OfflineEndTimestamp,
                        stamps.paidUntilTimestamp};
        }
    }

    /// Throws when the place just settled in has an offer, from before an end of the game or since, and its page
    /// neither came nor paid it.
    void CheckPromisesOffered() {
        const Place place = PlaceOf(*driver);
        if (offers[place].empty()) return;
        throw Failure(fmt::format("the absence that {}'s Welcome Back page offered, {} s, was not offered again",
                                  kPlaceNames[static_cast<std::size_t>(place)], Seconds(offers[place])));
    }

    static std::int64_t Seconds(Stretch stretch) { return stretch.to - stretch.from; }

    static std::int64_t Seconds(const std::vector<Offer>& offered) {
        std::int64_t seconds = 0;
        for (const Offer& offer : offered) {
            seconds += Seconds(offer.stretch);
        }
        return seconds;
    }

    void Step() {
        driver->session.Wait(kLookSeconds);
        Look();
    }

    /// Books what the game has played and paid since the last look.
    void Look() {
        Game& game = GetGame();
        const std::int64_t now = driver->session.clock.Now();
        const std::int64_t clockNow = driver->session.clock.NowMilliseconds();
        countdowns.Played(driver->session.playedClock.Milliseconds(), clockNow, Hub().isInit);
        if (!game.HasStarted()) {
            lastLook.reset();
            return;
        }
        StorageDataSo& hub = Hub();
        const ScenePersistence& persistence = *ScenePersistence::Instance(driver->session.GetEngine());
        const bool inDaruDirev = game.GetRules().Get<GlobalDataManager>().IsInWestWorld();
        const Reading current{
            .now = now,
            .coins = hub.CoinBalance->Amount,
            .townCoins = hub.SmallTownBalance->Amount,
            .inDaruDirev = inDaruDirev,
            .place = persistence.IsMoving() || playtest::OpenPages(game).empty() ? std::nullopt
                                                                                 : std::optional(PlaceOf(*driver)),
        };
        if (hub.GameTime->latestWestWorldTimestamp == 0) {
            ledgers[Place::DaruDirev].Clear();
            offers[Place::DaruDirev].clear();
            places[Place::DaruDirev] = {.seen = MarksOf(Place::DaruDirev)};
            // Its countdowns start afresh with the map.
            countdowns.Forget(true);
        }
        for (auto& [place, ledger] : ledgers) {
            ledger.Forget(now);
        }
        // A building's cycle that began far ahead of the clock gives way by the same rule.
        for (auto& [type, ledger] : buildingLedgers) {
            ledger.Forget(now);
        }
        if (current.place) {
            tally.countdownsChecked +=
                countdowns.Look(hub, game.GetRules().Get<GlobalConfigDataManager>().GetShopDataSo(),
                                game.GetRules().Get<DebugBuild>().isOn, inDaruDirev, clockNow);
        }
        for (const Place place : kPlaces) {
            BookTime(place, current);
        }
        BookBuildings(hub.SmallTownData->SmallTownBuildStateObjects, current);
        rounds.Look(hub.WestWorldData->WestWorldMilestoneData, *WestWorldManager::Instance(driver->session.GetEngine()),
                    game.GetRules().Get<WestWorldCycle>(), !inDaruDirev && !persistence.IsMoving());
        tally.roundsJoined = rounds.roundsJoined;
        tally.roundsPaid = rounds.roundsPaid;
        lastLook = current;
    }

    /// Books what the game has recorded of a place's time since the last look: the absence that each measure added
    /// to its page's offer, which ends where the measure was taken, what the page paid, and the seconds that its ticks
    /// stamped since the end of the latest measure, which the place has played.
    void BookTime(Place place, const Reading& current) {
        Tracked& tracked = places[place];
        Ledger& ledger = ledgers[place];
        const Marks marks = MarksOf(place);
        const Marks seen = std::exchange(tracked.seen, marks);
        const std::string name = kPlaceNames[static_cast<std::size_t>(place)];
        // Each start or visit measures the place's absence, up to the clock then, and it runs from there.
        if (marks.end != seen.end) tracked.runFrom = marks.end;
        if (marks.offered > seen.offered) {
            const Stretch stretch{marks.end - (marks.offered - seen.offered), marks.end};
            // The game lets its marks give way by the clock at which it measured.
            ledger.Forget(marks.end);
            ledger.Paid(fmt::format("an absence from {}", name), stretch);
            offers[place].push_back({stretch});
        } else if (marks.offered < seen.offered) {
            const bool paid = lastLook && current.place && lastLook->place == current.place &&
                              lastLook->inDaruDirev == current.inDaruDirev &&
                              (place == Place::Town ? current.townCoins > lastLook->townCoins
                                                    : current.coins > lastLook->coins &&
                                                          current.inDaruDirev == (place == Place::DaruDirev));
            if (marks.offered != 0 || !paid) {
                throw Failure(fmt::format("the {} s that {}'s Welcome Back page offered fell to {} s unpaid",
                                          seen.offered, name, marks.offered));
            }
            for (const Offer& offer : std::exchange(offers[place], {})) {
                if (offer.carried) ++tally.promisesPaid;
            }
            ++tally.absencesPaid;
            // The page marks the place's time paid for up to the clock.
            ledger.Ran(current.now);
        }
        if (marks.stamp != seen.stamp) {
            // The clock went back if the stamp did; the place ran from there.
            if (tracked.runFrom && marks.stamp > *tracked.runFrom) ledger.Played(*tracked.runFrom, marks.stamp);
            tracked.runFrom = marks.stamp;
        }
        // The game lets its mark give way by how far it lies ahead of the clock, whether this trial saw the place run
        // up to it or not, as before the first launch.
        ledger.Ran(marks.paidUntil);
    }

    void BookBuildings(const OrderedMap<SMALL_TOWN_TYPES, std::shared_ptr<SmallTownBuildStateObject>>& buildings,
                       const Reading& current) {
        for (const auto& [type, building] : buildings) {
            const std::int64_t start = building->StartCollectTime;
            const std::int64_t last = std::exchange(cycleStarts[type], start);
            if (last <= 0 || start == last || !lastLook || current.townCoins <= lastLook->townCoins) continue;
            buildingLedgers[type].Paid(fmt::format("town building {}", ToInt(type)), {last, start});
            ++tally.cyclesPaid;
        }
    }

    const TemporaryFolder folder;
    Random random;
    std::optional<Driver> driver;
    std::optional<Reading> lastLook;
    std::map<Place, Ledger> ledgers;
    // As they stood at the last save.
    std::map<Place, Ledger> savedLedgers;
    /// What the trial has seen of a place's time: the game's records at the last look, and the time from which its
    /// next tick's stamp counts as played, which is unknown from a launch to the place's first measure.
    struct Tracked {
        Marks seen;
        std::optional<std::int64_t> runFrom;
    };
    std::map<Place, Tracked> places;
    // The stretches that each place's Welcome Back page offers, which it must pay once, after any end of the game.
    std::map<Place, std::vector<Offer>> offers;
    std::map<SMALL_TOWN_TYPES, std::int64_t> cycleStarts;
    std::map<SMALL_TOWN_TYPES, Ledger> buildingLedgers;
    RoundLedger rounds;
    CountdownLedger countdowns;
};

}  // namespace

ClockTally CycleClock(const RichSave& rich, uint64_t seed, int moves) {
    ClockCycler cycler(rich, seed);
    for (int move = 0; move < moves; ++move)
        cycler.Move();
    return cycler.tally;
}

}  // namespace merrodale::stress
