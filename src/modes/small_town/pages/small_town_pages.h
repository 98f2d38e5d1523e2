#pragma once

// The builders of the town's pages, for the page catalogue.

namespace merrodale {

class Node;
class Rules;

void BuildSmallTownMenu(Node& root, Rules& rules);
void BuildSmallTownOffline(Node& root, Rules& rules);
void BuildSmallTownMoneyUp(Node& root, Rules& rules);

void BuildSmallTownArchitecture(Node& root, Rules& rules);
void BuildSmallTownLevelUp(Node& root, Rules& rules);

void BuildSmallTownAdministrator(Node& root, Rules& rules);
void BuildSmallTownAdministratorLevelUp(Node& root, Rules& rules);
void BuildSmallTownAdministratorLevelUpExchange(Node& root, Rules& rules);

}  // namespace merrodale
