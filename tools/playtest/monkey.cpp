/*
 * Feeds the game random input and checks after each one that it is still sound. Act is the unit of
 * play: it lets AnyInput draw one kind of input, waits a moment, and then looks at the balances
 * and at the data folder. Every sixtieth call also has to get back to a base page through
 * FindWayBack. All choices come from the one random source, so the number and order of draws
 * decide whether a seed repeats its run.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/widgets/pointer_input.h"
#include "engine/widgets/screen.h"
#include "infrastructure/save/storage_data_so.h"
#include "playtest/hands.h"
#include "playtest/screen_query.h"
#include "playtest/script_line.h"
#include "playtest/session.h"
#include "playtest/targets.h"
#include "scenes/game.h"
#include "ui/pages/game_ui_manager_so.h"

namespace merrodale::playtest {
namespace {

constexpr int kInputsBetweenWaysBack = 60;
// Enough for a long chain of tutorial steps, or a row of chests that are opened card by card. Only taps count: a chest
// takes a while to open, and no tap lands meanwhile. The looks in between are bounded apart.
constexpr int kMostTapsBack = 3000;
// At 0.25 s a look, about 100 s in which input is never free.
constexpr int kMostLooksWithoutATap = 400;
constexpr int kMostTargetsTried = 6;

// Null also stands for a stack without pages, so callers may use the last open page unchecked.
const PageStack* StackOf(Game& game) {
    const PageStack* stack = game.GetRules().Get<GameUIManagerSo>().Shown();
    return stack && !stack->OpenPages().empty() ? stack : nullptr;
}

Node* TopPageNode(Game& game) {
    const PageStack* stack = StackOf(game);
    return stack ? stack->GetUiObjectByType(stack->OpenPages().back()).Obj.Get() : nullptr;
}

}  // namespace

// The inverted seed gives the monkey a different sequence from a generator that starts at the
// session's seed itself, yet one that still follows from it.
Monkey::Monkey(Session& session, Hands& hands) : session(session), hands(hands), random(~session.Seed()) {}

void Monkey::Act() {
    const auto hasDamagedSave = [this] { return exists(session.DataPath() / "MERRODALE.damaged-1"); };
    // Remembered before the input, so that a damaged save that was already there is not blamed on
    // this step; only one that appears during it fails.
    const bool hadDamagedSave = hasDamagedSave();
    if (const std::string page = TopPage(session.GetGame()); !page.empty()) ++inputsByPage[page];
    AnyInput();
    // Often in the middle of an animation, which is where the faults are.
    session.Wait(random.FloatBetween(0, 0.4f));
    if (++inputs % kInputsBetweenWaysBack == 0) FindWayBack();
    CheckBalances();
    if (hasDamagedSave() && !hadDamagedSave) throw Failure("the game took a save of its own for damaged");
}

void Monkey::AnyInput() {
    // The limits are cumulative, so each branch's share is the difference from the one before:
    // Explore gets 50 percent, a way out 58 - 50 = 8, a relaunch 98 - 97.7 = 0.3, and the host's
    // answers the last 2. A new branch has to take its share from its neighbours.
    const float percent = random.FloatBetween(0, 100);
    if (percent < 50) {
        Explore();
    } else if (percent < 58) {
        hands.Tap(AnyWayOut());
    } else if (percent < 68) {
        hands.Tap(AnyButton());
    } else if (percent < 78) {
        hands.Tap(AnyPoint());
    } else if (percent < 82) {
        // Drawn in a statement of its own, because C++ leaves the order in which arguments are
        // evaluated open, and another order would change the run for the same seed. The drag below
        // does the same.
        const Vec2 button = AnyButton();
        hands.Hold(button, random.FloatBetween(0.2f, 1.5f));
    } else if (percent < 88) {
        const Vec2 from = AnyPoint();
        hands.Drag(from, AnyPoint());
    } else if (percent < 90) {
        hands.Pinch(random.FloatBetween(0.4f, 2.5f));
    } else if (percent < 95) {
        session.Wait(random.FloatBetween(0.5f, 4));
    } else if (percent < 96.5f) {
        session.SetPaused(true);
        session.Wait(random.FloatBetween(0, 1));
        session.SetPaused(false);
    } else if (percent < 97.7f) {
        JumpClock();
    } else if (percent < 98) {
        Relaunch();
    } else {
        ChangeHostAnswers();
    }
}

void Monkey::Explore() {
    Game& game = session.GetGame();
    // With a page open above the base page only that page is searched; otherwise the whole scene
    // is, world included.
    Node& root = OpenPages(game).size() > 1 ? *TopPageNode(game) : session.GetEngine().Root();
    std::vector<std::pair<int*, Node*>> targets;
    for (PointerHandler* handler : root.GetAllInChildren<PointerHandler>()) {
        if (!handler->IsLive() || !handler->IsTappable()) continue;
        // Pointers to the counts stay valid while more paths are added, as a std::map does not
        // move its elements. The counts go by path rather than by node, so they carry over when
        // the nodes are created anew; nodes with the same path share one.
        targets.emplace_back(&tapsByPath[handler->GetNode().Path()], &handler->GetNode());
    }
    // The shuffle decides among equals, since the stable sort keeps its order within the same
    // count. With counts 3, 0, 0 the two untouched targets come first, in random order.
    random.Shuffle(targets);
    std::ranges::stable_sort(targets, {}, [](const auto& target) { return *target.first; });
    if (targets.size() > kMostTargetsTried) targets.resize(kMostTargetsTried);
    if (!IsInputFree(game)) targets.clear();
    for (const auto& [taps, node] : targets) {
        // Counted before it is known whether the target can be reached. Otherwise one that never
        // can would stay at the front and use up one of the six tries every time.
        ++*taps;
        if (const auto point = BringIntoReach(*node)) return hands.Tap(*point);
        if (const auto point = PointOf(*node)) return hands.Tap(*point);
    }
    // Reached when input is blocked or none of the tries gave a point.
    hands.Tap(AnyButton());
}

void Monkey::FindWayBack() {
    // An advert on hold could block the way back for good. The answer stays Fail afterwards, until
    // ChangeHostAnswers draws another.
    if (session.host.advertAnswer == AdvertAnswer::Hold) session.host.advertAnswer = AdvertAnswer::Fail;
    for (int taps = 0, looks = 0; !IsAtBase(); ++looks) {
        if (taps == kMostTapsBack || looks == kMostLooksWithoutATap) {
            throw Failure("no way back to a base page from " + DescribeScreen(session.GetGame()).Dump());
        }
        if (IsInputFree(session.GetGame())) {
            hands.Tap(AnyWayOut());
            ++taps;
            // Each tap starts the count of looks afresh, so the limit applies to one blocked
            // stretch and not to the whole way.
            looks = 0;
        }
        session.Wait(0.25);
    }
}

bool Monkey::IsAtBase() const {
    Game& game = session.GetGame();
    // The page count is checked before TopPageNode is dereferenced below, which is null without an
    // open page.
    if (!game.HasStarted() || !IsInputFree(game) || OpenPages(game).size() != 1) return false;
    const Node& base = *TopPageNode(game);
    // One open page is not enough: another may be waiting its turn, or nothing on the base page
    // may be tappable yet.
    return !StackOf(game)->HasPendingPages() &&
           std::ranges::any_of(InspectScreen(session.GetEngine()).tappable,
                               [&](const auto& button) { return button.node->IsWithin(base); });
}

void Monkey::CheckBalances() const {
    const StorageDataSo& hub = session.GetGame().GetRules().Get<StorageDataSo>();
    const std::pair<const char*, const BaseAmount&> balances[] = {
        {"coins", *hub.CoinBalance},
        {"diamonds", *hub.DiamondBalance},
        {"advert tickets", *hub.ADTicketBalance},
        {"building cards", *hub.BuildingCardBalance},
        {"hire cards", *hub.HireCardBalance},
        {"cakes", *hub.WeedCakeBalance},
        {"wine", *hub.WeedWineBalance},
        {"town coins", *hub.SmallTownBalance},
        {"town experience", *hub.SmallTownBuildEmpiricalBalance},
    };
    for (const auto& [name, balance] : balances) {
        // NaN and infinity fail the first test, negative amounts the second; zero is fine.
        if (std::isfinite(balance.Amount) && balance.Amount >= 0) continue;
        throw Failure(fmt::format("the balance of {} is {}", name, balance.Amount));
    }
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = session.GetEngine().Service<Screen>().Bounds().size;
    // Braces evaluate from left to right, so x is drawn before y in every build.
    return {random.FloatBetween(0, size.x), random.FloatBetween(0, size.y)};
}

Vec2 Monkey::AnyButton() {
    const ScreenReport screen = InspectAll(session.GetEngine());
    return screen.tappable.empty() ? AnyPoint() : random.Pick(screen.tappable).point;
}

Vec2 Monkey::AnyWayOut() {
    const ScreenReport screen = InspectAll(session.GetEngine());
    for (const ScreenReport::Tappable& button : screen.tappable) {
        // The first one wins. A page without such a button is left to a random tap, which may
        // still lead out of it.
        if (button.node->Name() == "Close") return button.point;
    }
    return screen.tappable.empty() ? AnyPoint() : random.Pick(screen.tappable).point;
}

void Monkey::JumpClock() {
    // In seconds, from a day back to nine days ahead. The negative jumps make the clock run
    // backwards under the game.
    constexpr std::array kJumps{-86400, -600, 45, 600, 7200, 86400, 9 * 86400};
    session.clock.Advance(random.Pick(kJumps));
}

void Monkey::Relaunch() {
    const bool isCrash = random.IntBetween(0, 2) == 0;
    // A crash differs only in that the game is not told to quit before it starts again.
    if (!isCrash) session.Quit();
    session.Relaunch(random.IntBetween(0, 1) * 3600);
}

void Monkey::ChangeHostAnswers() {
    // Entries that appear twice are drawn twice as often as the others.
    constexpr std::array kAdverts{AdvertAnswer::Complete, AdvertAnswer::Complete, AdvertAnswer::Fail,
                                  AdvertAnswer::Hold};
    session.host.advertAnswer = random.Pick(kAdverts);
    constexpr std::array kPurchases{StoreAnswer::Buy, StoreAnswer::Buy, StoreAnswer::Cancel, StoreAnswer::Fail};
    session.host.store.answer = random.Pick(kPurchases);
}

}  // namespace merrodale::playtest
