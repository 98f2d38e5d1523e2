#include "playtest/monkey.h"

#include <array>

#include "engine/scene/engine.h"
#include "engine/widgets/screen.h"
#include "playtest/hands.h"
#include "playtest/session.h"
#include "playtest/targets.h"

namespace merrodale::playtest {

Monkey::Monkey(Session& session, Hands& hands) : session(session), hands(hands), random(~session.Seed()) {}

void Monkey::Act() {
    const int percent = random.IntBetween(0, 99);
    if (percent < 55) {
        hands.Tap(AnyButton());
    } else if (percent < 70) {
        hands.Tap(AnyPoint());
    } else if (percent < 74) {
        const Vec2 button = AnyButton();
        hands.Hold(button, random.FloatBetween(0.2f, 1.5f));
    } else if (percent < 82) {
        const Vec2 from = AnyPoint();
        hands.Drag(from, AnyPoint());
    } else if (percent < 84) {
        hands.Pinch(random.FloatBetween(0.4f, 2.5f));
    } else if (percent < 93) {
        session.Wait(random.FloatBetween(0.5f, 4));
    } else if (percent < 95) {
        session.SetPaused(true);
        session.Wait(random.FloatBetween(0, 1));
        session.SetPaused(false);
    } else if (percent < 97) {
        JumpClock();
    } else {
        ChangeHostAnswers();
    }
    // Often in the middle of an animation, which is where the faults are.
    session.Wait(random.FloatBetween(0, 0.4f));
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = session.GetEngine().Service<Screen>().Bounds().size;
    return {random.FloatBetween(0, size.x), random.FloatBetween(0, size.y)};
}

Vec2 Monkey::AnyButton() {
    const ScreenReport screen = InspectAll(session.GetEngine());
    return screen.tappable.empty() ? AnyPoint() : random.Pick(screen.tappable).point;
}

void Monkey::JumpClock() {
    constexpr std::array kJumps{-86400, -600, 45, 600, 7200, 86400, 9 * 86400};
    session.clock.Advance(random.Pick(kJumps));
}

void Monkey::ChangeHostAnswers() {
    constexpr std::array kAdverts{AdvertAnswer::Complete, AdvertAnswer::Complete, AdvertAnswer::Fail,
                                  AdvertAnswer::Hold};
    session.host.advertAnswer = random.Pick(kAdverts);
    constexpr std::array kPurchases{StoreAnswer::Buy, StoreAnswer::Buy, StoreAnswer::Cancel, StoreAnswer::Fail};
    session.host.store.answer = random.Pick(kPurchases);
}

}  // namespace merrodale::playtest
