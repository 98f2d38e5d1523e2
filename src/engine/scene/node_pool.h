#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace merrodale {

/// Reuses copies of one template instead of building and destroying them. The copies belong to the scene tree like
/// any other node; one that is destroyed while it rests is simply forgotten.
class NodePool {
public:
    NodePool(std::string name, Template build) : name(std::move(name)), build(std::move(build)) {}

    /// An inactive copy under `parent`, as it was last left: set it up, then activate it.
    Node& Take(Node& parent);
    /// Hides the copy and keeps it for later. Giving one back twice is harmless.
    void GiveBack(Node& node);

private:
    std::string name;
    Template build;
    std::vector<Handle<Node>> resting;
};

}  // namespace merrodale
