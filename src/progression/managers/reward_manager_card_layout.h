#pragma once

namespace merrodale {

class Node;
class Rules;

/// Adds the layer that presents won manager cards to a canvas.
void AddManagerCardReward(Node& canvas, Rules& rules);

}  // namespace merrodale
