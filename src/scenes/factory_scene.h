#pragma once

namespace merrodale {

class Node;
class Rules;
struct Channels;

/// The working factory of the current map, main or Daru Direv. It stands empty until the zone start-up fills it, and
/// runs on during a town visit.
void BuildFactoryScene(Node& root, Rules& rules, Channels& channels);

}  // namespace merrodale
