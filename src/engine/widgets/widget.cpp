/*
 * Fetches a node's widget, creating it on first demand.
 */
#include "engine/widgets/widget.h"

#include "engine/scene/node.h"

namespace merrodale {

Widget& Widget::Of(Node& node) {
    return node.GetOrAdd<Widget>();
}

}  // namespace merrodale
