#pragma once

// A quick way through the whole game, for trials that need to see every place and page at work.

#include <array>

#include "engine/core/json.h"
#include "playtest/driver.h"

namespace merrodale::stress {

enum class Place { Factory, Town, DaruDirev };
inline constexpr std::array kPlaces{Place::Factory, Place::Town, Place::DaruDirev};

/// Where the player is, by the base page.
Place PlaceOf(playtest::Driver& driver);

/// Starts the one scene move that takes the player from `here`, where no page is open, a step towards `place`: every
/// way between the town and Daru Direv leads through the factory.
void StepTowards(playtest::Driver& driver, Place here, Place place);

/// Closes what is open and moves there, by way of the factory.
void GoTo(playtest::Driver& driver, Place place);

/// Opens each page that the place's menu leads to, calls `visit` on it, and closes it again.
void VisitPages(playtest::Driver& driver, Place place, const std::function<void()>& visit);

/// Visits the pages of every place and taps about in each. It ends in Daru Direv.
void Tour(playtest::Driver& driver, int tapsOnEachPage);

/// A save that holds every key of both maps, with orders, guests and timers under way.
struct RichSave {
    /// Plays on from a late stage of the game. Each seed gives another save.
    explicit RichSave(uint64_t seed);

    Json records;
    /// When it was saved.
    int64_t clock = 0;
};

/// A record without the work that it has under way, which the first frames of play move on: a machine's cycle, a
/// vehicle's trip, what rides a belt, a field worker's place and job, a guest's place and choosing. What was bought or
/// built stays.
Json WithoutWorkUnderWay(Json record);

}  // namespace merrodale::stress
