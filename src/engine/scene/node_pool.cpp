/*
 * Hands out the copy given back last, and builds a new one only when none is left.
 */
#include "engine/scene/node_pool.h"

#include <algorithm>

namespace merrodale {

Node& NodePool::Take(Node& parent) {
    while (!resting.empty()) {
        Node* node = resting.back().Get();
        resting.pop_back();
        // A resting copy stays under its last parent and may go with it.
        if (node == nullptr || node->IsDoomed()) continue;
        node->SetParent(parent);
        return *node;
    }
    return parent.Instantiate(name, build, false);
}

void NodePool::GiveBack(Node& node) {
    node.SetActive(false);
    if (std::ranges::count(resting, Handle(node)) == 0) resting.emplace_back(node);
}

}  // namespace merrodale
