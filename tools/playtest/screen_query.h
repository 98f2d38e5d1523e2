#pragma once

// What the player has before them, as the commands ask about it.

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace merrodale {
class Game;
}

namespace merrodale::playtest {

/// The open pages' names, the top one last.
std::vector<std::string> OpenPages(Game& game);
/// Empty when no page is open.
std::string TopPage(Game& game);
/// Whether a visible text contains this one.
bool ShowsText(Game& game, const std::string& text);
/// No page is sliding in or out, and no scene move is under way unless a notice waits for an answer above it.
bool IsInputFree(Game& game);
/// The value of `ui`.
Json DescribeScreen(Game& game);

}  // namespace merrodale::playtest
