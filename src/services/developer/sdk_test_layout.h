#pragma once

namespace merrodale {

class Node;
class Rules;

/// Fills the column `screen`; the popup and the flying coins go over `overlay`. A button is named after its handler.
void BuildSdkTest(Node& screen, Node& overlay, Rules& rules);

}  // namespace merrodale
