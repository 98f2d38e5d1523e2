#pragma once

#include "infrastructure/scene_singleton.h"

namespace merrodale {

class StorageDataSo;

/// The shop's tills, one child for each product: bags, bottles, cigarettes. It belongs to the world scene, so there is
/// none during a town visit.
class Counter : public SceneSingleton<Counter> {
public:
    explicit Counter(const StorageDataSo& storage) : storage(storage) {}

    /// Shows exactly the tills of the lines that have their first machine.
    void Initialize();
    void ShowCounter(int index) { GetNode().Child(index).SetActive(true); }

private:
    const StorageDataSo& storage;
};

}  // namespace merrodale
