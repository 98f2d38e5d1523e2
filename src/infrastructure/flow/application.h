#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class StorageDataSo;

/// Saves the game whenever the app is paused, resumed or quit.
class Application : public Component {
public:
    explicit Application(StorageDataSo& storage) : storage(storage) {}

    void OnCreate() override;

private:
    StorageDataSo& storage;
};

}  // namespace merrodale
