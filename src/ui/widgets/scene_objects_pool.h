#pragma once

#include "engine/scene/node_pool.h"

namespace merrodale {

/// Hands out copies of a template as children of its own node, and reuses those that come back.
class SceneObjectsPool : public Component {
public:
    explicit SceneObjectsPool(Template build = {}) { SetTemplate(std::move(build)); }

    /// Forgets the resting copies, without destroying them.
    void SetTemplate(Template build) { pool = NodePool("Pooled", std::move(build)); }

    /// Active, and otherwise as it was last left.
    Node& GetInstance() {
        Node& instance = pool.Take(GetNode());
        instance.SetActive(true);
        return instance;
    }
    void ReturnInstance(Node& instance) { pool.GiveBack(instance); }

private:
    NodePool pool{{}, {}};
};

}  // namespace merrodale
