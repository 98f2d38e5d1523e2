#pragma once

namespace merrodale {

class Node;

/// Dresses every page and widget that is built beneath the node in planks, leather and parchment, and its coins,
/// cards, people and machines as Daru Direv's. Nothing changes the look back: a move to another map builds its pages
/// anew.
void AddWestWorldSkin(Node& root);

}  // namespace merrodale
