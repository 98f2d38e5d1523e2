#pragma once

#include "engine/core/task.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

/// Swallows every tap while anybody holds it: during a page's load and its animations. Holders nest.
class InputBlock : public SceneSingleton<InputBlock> {
public:
    /// `blocker` is the full-screen layer that it shows while held.
    explicit InputBlock(Node& blocker);

    /// Holds the newest scene's block, if there is one, until the task has ended in any way.
    static void ExecuteTask(Engine& engine, const AnyTask& task);

    void IncrShowCount();
    void DecrShowCount();
    int ShowCount() const { return showCount; }

private:
    Node& blocker;
    int showCount = 0;
};

}  // namespace merrodale
