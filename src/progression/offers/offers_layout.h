/*
 * Declares the builders that each fill a root node with one offer page, using the rules.
 */
#pragma once

namespace merrodale {

class Node;
class Rules;

void BuildVipInvestor(Node& root, Rules& rules);
void BuildShoppingBus(Node& root, Rules& rules);
void BuildSpecialOffer(Node& root, Rules& rules);
void BuildMaterialOffer(Node& root, Rules& rules);
void BuildSpecialPackage(Node& root, Rules& rules);

}  // namespace merrodale
