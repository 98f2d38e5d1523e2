#pragma once

#include "ui/kit/theme.h"

namespace merrodale {

class MoneyUp;
class Node;
class Rules;

void BuildSpeedUp(Node& root, Rules& rules);
void BuildNoSleep(Node& root, Rules& rules);
void BuildMoneyUp(Node& root, Rules& rules);

/// Builds a double-income page into its node, with `picture` on a stage of that tone.
void BuildMoneyUpDialog(MoneyUp& page, Rules& rules, kit::Tone tone, const char* picture);

}  // namespace merrodale
