/*
 * Steers the interface towards a free menu by tapping named controls. ReturnToMenu repeats one
 * decision until IsAtMenu holds: follow the tutorial if it is on, else leave the top page, else
 * wait a little. The taps by name go through Press, which waits until input is free again, so each
 * decision is made on a settled screen. Deadlines are measured in engine time.
 */
#include "playtest/navigator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/screen.h"
#include "playtest/hands.h"
#include "playtest/screen_query.h"
#include "playtest/script_line.h"
#include "playtest/session.h"
#include "progression/tutorial/guide.h"
#include "progression/tutorial/guide_pointer.h"
#include "progression/tutorial/guide_so.h"
#include "scenes/game.h"

namespace merrodale::playtest {
namespace {

constexpr double kTapInterval = 0.2;
constexpr double kReadingTime = 2;
constexpr double kPatience = 180;

}  // namespace

bool Navigator::Press(const std::string& name) {
    if (!hands.CanTap(name)) return false;
    hands.Tap(hands.Require(name));
    WaitForInput();
    return true;
}

bool Navigator::PressAll(std::initializer_list<std::string> names) {
    // Stops at the first name that cannot be tapped; the presses before it are not undone.
    return std::ranges::all_of(names, [this](const std::string& name) { return Press(name); });
}

bool Navigator::PressAny(std::initializer_list<std::string> names) {
    return std::ranges::any_of(names, [this](const std::string& name) { return Press(name); });
}

void Navigator::ReturnToMenu() {
    const double deadline = session.GetEngine().Time() + kPatience;
    while (!IsAtMenu()) {
        if (session.GetEngine().Time() > deadline)
            throw Failure(fmt::format("no way back to the menu from \"{}\"", TopPage(session.GetGame())));
        // The guide goes first. FollowGuide returns true whenever the tutorial is on, even if it
        // only waited, so no page is closed under it.
        if (!FollowGuide() && !LeavePage()) session.Wait(kTapInterval);
    }
}

bool Navigator::IsGuided() const {
    return session.GetGame().GetRules().Get<GuideSo>().IsLocked;
}

bool Navigator::IsAtMenu() const {
    Game& game = session.GetGame();
    return game.HasStarted() && IsInputFree(game) && TopPage(game).ends_with("Menu") && !IsGuided();
}

void Navigator::WaitForInput() {
    const double deadline = session.GetEngine().Time() + kPatience;
    // Waits before it looks, so that what a tap sets off has time to block input. A check straight
    // after the tap could find it still free.
    do {
        if (session.GetEngine().Time() > deadline) throw Failure("input stays blocked");
        session.Wait(kTapInterval);
    } while (!IsInputFree(session.GetGame()));
}

bool Navigator::FollowGuide() {
    Engine& engine = session.GetEngine();
    if (!IsGuided()) return false;
    session.Wait(kReadingTime);
    const GuidePointer* pointer = engine.FindLive<GuidePointer>();
    // The tutorial is on but shows no pointer at the moment. The reading time has passed, so the
    // caller just comes round again.
    if (pointer == nullptr) return true;

    LogInfo("autoplay at {:.0f} s: {}", engine.Time(), EnumName(pointer->GetNode().Get<GuideStep>()->Step));
    if (pointer->skip->IsActiveInHierarchy() && Press("Skip")) return true;
    const std::optional<Rect> target = pointer->hole->IsActive() ? ScreenRectOf(*pointer->hole) : std::nullopt;
    // Without an active hole in the pointer's cover, a tap on the middle of the screen has to do.
    hands.Tap(target.value_or(engine.Service<Screen>().Bounds()).Center());
    WaitForInput();
    return true;
}

bool Navigator::LeavePage() {
    const std::string page = TopPage(session.GetGame());
    if (page.empty() || !IsInputFree(session.GetGame())) return false;
    // The order matters: what can be collected is taken before the page is closed, and an offer is
    // refused only if it cannot be closed.
    return PressAny({page + "/Collect", "Continue", page + "/Close", page + "/Refuse", "Notice/Confirm"});
}

}  // namespace merrodale::playtest
