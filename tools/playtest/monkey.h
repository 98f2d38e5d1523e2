#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace merrodale::playtest {

class Hands;
class Session;

/// Does what no sensible player would, at random but the same for the same seed. It draws from a source of its own.
class Monkey {
public:
    Monkey(Session& session, Hands& hands);

    /// One tap, drag, pinch, wait, pause, clock jump or change of the host's answers.
    void Act();

private:
    Vec2 AnyPoint();
    Vec2 AnyButton();
    void JumpClock();
    void ChangeHostAnswers();

    Session& session;
    Hands& hands;
    Random random;
};

}  // namespace merrodale::playtest
