#pragma once

namespace merrodale {

class Node;
class Rules;

/// The layouts of the festival's pages. Each builds its page into an inactive node.
void BuildFestivalStage(Node& root, Rules& rules);
void BuildFestival(Node& root, Rules& rules);
void BuildFestivalClips(Node& root, Rules& rules);

}  // namespace merrodale
