#pragma once

namespace merrodale {

class Node;
class Rules;
struct Channels;

/// The interface of each place: its page stack, the currency bar, and the messages and effects that lie over them.
void BuildGameUI(Node& root, Rules& rules, Channels& channels);
void BuildWestWorldGameUI(Node& root, Rules& rules, Channels& channels);
void BuildSmallTownGameUI(Node& root, Rules& rules, Channels& channels);

}  // namespace merrodale
