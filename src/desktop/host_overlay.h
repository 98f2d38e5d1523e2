#pragma once

// What the desktop host draws above the game.

#include <functional>
#include <string>

namespace merrodale {

class Node;

/// The card that stands in for an advert. It covers the game until it has run out or been dismissed, then goes and
/// says which.
void ShowAdvertCard(Node& overlay, bool isRewarded, std::function<void(bool isComplete)> reply);

/// The test store's sheet. It covers the game until the player has confirmed or cancelled, then goes and says which.
void ShowStoreSheet(Node& overlay, const std::string& title, const std::string& price,
                    std::function<void(bool isConfirmed)> reply);

/// A line near the bottom edge for a few seconds, in place of the one before it.
void ShowHostToast(Node& overlay, const std::string& text);

}  // namespace merrodale
