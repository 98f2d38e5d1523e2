#pragma once

#include "stress/tour.h"

namespace merrodale::stress {

/// What a run of clock moves was paid.
struct ClockTally {
    int moves = 0;
    /// Moves made while an offline dialog was up, before it paid.
    int movesOnWelcomeBack = 0;
    /// Absences from a place that the offline dialogs paid for.
    int absencesPaid = 0;
    /// Ends of the game (a quit, a pause then an end, or a crash) while an offline dialog was up, and the absences that
    /// such a dialog promised which a later one paid.
    int endsOnWelcomeBack = 0;
    int promisesPaid = 0;
    /// Cycles of a small-town building that paid.
    int cyclesPaid = 0;
    /// Rounds of Daru Direv that a visit joined, and whose milestones were collected.
    int roundsJoined = 0;
    int roundsPaid = 0;
    /// Visits to the other map during which the clock moved.
    int visits = 0;
    /// Readings of a running countdown, of either map, checked against the time played since the one before.
    int countdownsChecked = 0;
};

/// Plays a rich save while the clock moves to and fro by as much as a few weeks, by relaunches and while playing,
/// entering a place chosen at random after each move and taking whatever its offline dialog offers, now and then after
/// a further move while the dialog is up. Throws
/// playtest::Failure when an absence is offered for a second that was already offered, or played, in that
/// place, a small-town building for a stretch that it was paid for before, or a round of Daru Direv is opened, joined
/// or paid after it was paid; short of the week after which the game lets a mark of paid time, a cycle begun under a
/// clock far ahead, or a paid round that ends that far ahead, give way. It also visits the other map while the clock
/// goes back by less than the time played there, and throws when a countdown of either map has more left than it
/// had, less the time played since. Now and then it ends the game with an offline dialog up, by a quit, a pause then
/// an end, or a crash, and throws when the file or the place's next dialog does not keep what that one offered.
ClockTally CycleClock(const RichSave& rich, uint64_t seed, int moves);

}  // namespace merrodale::stress
