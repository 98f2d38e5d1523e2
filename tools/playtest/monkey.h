#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace merrodale::playtest {

class Hands;
class Session;

/// Does what no sensible player would, at random but the same for the same seed. It draws from a source of its own, and
/// favours the buttons that it has tapped least, which takes it into every corner.
class Monkey {
public:
    Monkey(Session& session, Hands& hands);

    /// One tap, drag, pinch, wait, pause, clock jump, relaunch or change of the host's answers. Fails when a balance is
    /// negative or not finite, when the game refuses a save of its own, and when, every so often, FindWayBack does.
    void Act();
    /// Taps a button of the top page or, on a base page, something in the world; it scrolls or pans there if need be.
    void Explore();
    /// Taps its way to a base page that takes input, and fails when there is no way.
    void FindWayBack();
    void CheckBalances() const;

    /// How many inputs each page got while it was on top.
    std::map<std::string, int> inputsByPage;

private:
    void AnyInput();
    Vec2 AnyPoint();
    Vec2 AnyButton();
    /// A close button, if there is one in reach.
    Vec2 AnyWayOut();
    void JumpClock();
    void Relaunch();
    void ChangeHostAnswers();
    bool IsAtBase() const;

    Session& session;
    Hands& hands;
    Random random;
    std::map<std::string, int> tapsByPath;
    int inputs = 0;
};

}  // namespace merrodale::playtest
