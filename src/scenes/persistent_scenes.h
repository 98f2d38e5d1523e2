#pragma once

namespace merrodale {

class Node;
class Rules;
struct Channels;

/// The splash, which sets the process up and loads the persistent scene.
void BuildFirstScene(Node& root, Rules& rules, Channels& channels);
/// What stays for the whole run, whichever place the player is in.
void BuildPersistentScene(Node& root, Rules& rules, Channels& channels);

}  // namespace merrodale
