#pragma once

namespace merrodale {

class Node;
class Rules;

void BuildSpeedUp(Node& root, Rules& rules);
void BuildNoSleep(Node& root, Rules& rules);
void BuildMoneyUp(Node& root, Rules& rules);

}  // namespace merrodale
