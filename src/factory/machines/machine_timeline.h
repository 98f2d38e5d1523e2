#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace merrodale {

class ClipPlayer;

/// The hand-turned clock of the "work" clip of the model on its node.
class TimelineManualSignalTrigger : public Component {
public:
    void OnCreate() override;

    /// Sends every signal that the step crosses, in order, however long it is.
    void EvaluateByDeltaTime(float step) const;
    /// Sends nothing.
    void Rewind() const;
    /// Goes to a share of the clip, from 0 to 1, and sends nothing.
    void Seek(float share) const;
    /// From 0 to 1.
    float Progress() const;

private:
    ClipPlayer* player = nullptr;
    float length = 0;
};

/// Passes the three signals of a work clip on to the machine.
class TimelineSignalsTransfer : public Component {
public:
    void OnCreate() override;

    std::function<void()> OnMachinePush;
    std::function<void()> OnMachinePop;
    std::function<void()> OnMachineFinished;
};

}  // namespace merrodale
