#pragma once

namespace merrodale {

class Node;
class Order;
class Rules;

/// These add one order's panels, all of them, to a column of the order page.
void AddNormalOrderPanels(Node& column, Rules& rules, Order& page);
void AddCarnivalOrderPanels(Node& column, Rules& rules, Order& page);

}  // namespace merrodale
