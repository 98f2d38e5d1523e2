#pragma once

namespace merrodale {

class Node;
class Rules;
class SceneManager;

/// Adds the festival to the main map's factory scene.
void AddFestivalSite(Node& root, Rules& rules);

/// Registers the themed piece of every kind of festival. Building one fails while its content pack is absent.
void RegisterFestivalPieces(SceneManager& scenes);

}  // namespace merrodale
