#pragma once

#include <functional>
#include <string>

namespace merrodale {

class ClickTrigger;
class Node;

/// A new child of `parent` that shows a figure's model.
Node& AddFigure(Node& parent, std::string name, const std::string& model);

/// Gives a figure a body that takes taps.
ClickTrigger& MakeTappable(Node& figure, std::function<void()> onTap);

}  // namespace merrodale
