#pragma once

namespace merrodale {

class Node;
class Rules;

/// The layouts of the progression pages. Each builds its page into an inactive node.
void BuildMenu(Node& root, Rules& rules);
void BuildDataCenter(Node& root, Rules& rules);
void BuildOffline(Node& root, Rules& rules);
void BuildPlantation(Node& root, Rules& rules);
void BuildMachine(Node& root, Rules& rules);
void BuildMachineLevelUp(Node& root, Rules& rules);
void BuildManager(Node& root, Rules& rules);
void BuildManagerLevelUp(Node& root, Rules& rules);
void BuildManagerInfoInShop(Node& root, Rules& rules);
void BuildSuperManagerLevelUp(Node& root, Rules& rules);
void BuildManagerLevelUpExchange(Node& root, Rules& rules);
void BuildWeedResearch(Node& root, Rules& rules);
void BuildRebuildFactory(Node& root, Rules& rules);
void BuildOrder(Node& root, Rules& rules);

}  // namespace merrodale
