#pragma once

namespace merrodale {

class Finance;
class Node;
class Rules;

/// Builds the currency bar into an inactive node that fills the canvas. The icons, to which rewards fly, are named
/// Coin (TownCoin in the small town), Diamond, HireCard and BuildCard.
Finance& BuildFinance(Node& root, Rules& rules, bool isSmallTown);

}  // namespace merrodale
