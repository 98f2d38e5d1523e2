/*
 * Counts the holders of the block and keeps the blocker layer active while the count is above
 * zero.
 */
#include "ui/pages/input_block.h"

#include <algorithm>

namespace merrodale {

InputBlock::InputBlock(Node& blocker) : blocker(blocker) {
    blocker.SetActive(false);
}

void InputBlock::ExecuteTask(Engine& engine, const AnyTask& task) {
    InputBlock* block = Instance(engine);
    if (block == nullptr || task.IsDone()) return;
    block->IncrShowCount();
    task.Then(*block, [block] { block->DecrShowCount(); });
}

void InputBlock::IncrShowCount() {
    ++showCount;
    blocker.SetActive(true);
}

void InputBlock::DecrShowCount() {
    // Clamped, so that a surplus release cannot cancel out a later hold.
    showCount = std::max(showCount - 1, 0);
    blocker.SetActive(showCount > 0);
}

}  // namespace merrodale
