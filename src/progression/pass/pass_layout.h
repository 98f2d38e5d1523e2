/*
 * Each builder fills a given root node with one pass screen.
 */
#pragma once

namespace merrodale {

class Node;
class Rules;

void BuildPassSystem(Node& root, Rules& rules);
void BuildDiamondBuyWeedSeed(Node& root, Rules& rules);
void BuildVavavoDodeInfo(Node& root, Rules& rules);

}  // namespace merrodale
