#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class EventLogManager;
class Platform;
class Preferences;

/// The first scene: it shows the splash, sets the process up and loads the persistent scene, which later unloads it.
class SceneInitialization : public Component {
public:
    SceneInitialization(Platform& platform, Preferences& preferences, const EventLogManager& eventLog)
        : platform(platform), preferences(preferences), eventLog(eventLog) {}

    void OnStart() override;

    /// Shown on the very first launch only.
    Node* objLoading = nullptr;

private:
    Platform& platform;
    Preferences& preferences;
    const EventLogManager& eventLog;
};

}  // namespace merrodale
