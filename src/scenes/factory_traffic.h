#pragma once

namespace merrodale {

class Node;
class Rules;
struct Channels;

/// Adds all that drives and walks outside the fields to a factory scene: the vehicles, the trucks and the bus, the
/// guests and clerks, passing cars, the investor and the managers' posts. It dresses them for the map that the player
/// is on, so it serves Daru Direv as it stands. `root` is at the origin, unrotated.
void AddTraffic(Node& root, Rules& rules, Channels& channels);

}  // namespace merrodale
