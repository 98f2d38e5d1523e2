#pragma once

#include <map>

#include "engine/scene/component.h"
#include "infrastructure/channels/guide_channel.h"

namespace merrodale {

class EventLogManager;
class GuideChainSo;
class GuideSo;
class StorageDataSo;

/// The overlay of one tutorial step. It locks the tutorial while it is on screen, and hands over to the step's
/// follow-up when it closes.
class GuideStep : public Component {
public:
    GuideStep(GUIDE_STEP step, GuideSo& guideSo, GuideChainSo& guideChainSo, const EventLogManager& eventLog)
        : Step(step), guideSo(guideSo), guideChainSo(guideChainSo), eventLog(eventLog) {}

    void OnGuideStart(const GuideSEArg& request);
    /// Does nothing unless it is on screen.
    void OnGuideFinish();

    const GUIDE_STEP Step;
    Node* dialog = nullptr;  // the bubble, which pops in

private:
    GuideSo& guideSo;
    GuideChainSo& guideChainSo;
    const EventLogManager& eventLog;
    GuideSEArg guideSeArg;
};

/// The root of one scene's tutorial overlays, of which it shows at most one at a time, and each only once in a save. It
/// ignores the steps that it has no overlay for, so the factory's and the town's can listen side by side.
class Guide : public Component {
public:
    explicit Guide(const StorageDataSo& storage) : storage(storage) {}

    void OnCreate() override;
    void OnGuide(const GuideSEArg& request);
    void OnGuideFinish(const GuideSEArg& request);

    /// Null while no step is on screen.
    GuideStep* ShownStep() const;

private:
    const StorageDataSo& storage;
    std::map<GUIDE_STEP, GuideStep*> guideSteps;
    GuideStep* currentActiveGuide = nullptr;
};

}  // namespace merrodale
