/*
 * Builds a tooltip request from either an element or a world position, leaving the other at its
 * default.
 */
#include "infrastructure/channels/ui_channels.h"

#include "engine/scene/node.h"

namespace merrodale {

ShowTipsSEArg::ShowTipsSEArg(Node& element, std::string content)
    : UIRectTransform(&element), TipsContent(std::move(content)) {}

ShowTipsSEArg::ShowTipsSEArg(Vec3 position, std::string content)
    : Position(position), TipsContent(std::move(content)) {}

}  // namespace merrodale
