/*
 * Shows tutorial overlays one at a time. Guide finds its GuideStep children when created, and on a
 * request closes whatever is open before starting the step asked for. A GuideStep reports its
 * start and finish to GuideChainSo, which marks it as seen and may start the next one.
 */
#include "progression/tutorial/guide.h"

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/tutorial/guide_chain_so.h"
#include "progression/tutorial/guide_data.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {

void GuideStep::OnGuideStart(const GuideSEArg& request) {
    eventLog.EventLog(Format("guide_{0}", Step));
    guideSo.IsLocked = true;
    guideSeArg = request;
    guideChainSo.OnGuideStart(Step);
    SetActive(true);
    dialog->SetLocalScale(0);
    Tween::Scale(*dialog, 1, 0.5f).SetEase(Ease::OutBack);
}

void GuideStep::OnGuideFinish() {
    if (!GetNode().IsActive()) return;
    // The bubble may still be popping in, and its tween must not run on after the overlay is
    // closed.
    Tween::KillAll(*dialog);
    // Hidden before the callbacks run, so that Guide no longer counts it as shown and a second
    // finish from inside them does nothing.
    SetActive(false);
    if (guideSeArg.OnComplete) guideSeArg.OnComplete();
    // Released before the chain is told: that call may start the next step, which sets the lock
    // again, and releasing it afterwards would undo that.
    guideSo.IsLocked = false;
    guideChainSo.OnGuideFinish(Step);
}

void Guide::OnCreate() {
    for (GuideStep* overlay : GetNode().GetAllInChildren<GuideStep>())
        guideSteps[overlay->Step] = overlay;
}

void Guide::OnGuide(const GuideSEArg& request) {
    const GUIDE_STEP step = request.GuideStep;
    if (!guideSteps.contains(step)) return;
    // The follow-up of a step that is pushed aside may start yet another, or this very one.
    while (!storage.GuideData->IsUnlocked(step)) {
        // If finishing STEP_ORDER_0 has brought up STEP_ORDER_1, the next round closes that too
        // before the requested step starts. The loop condition is tested again each time, because
        // the requested step may have been shown meanwhile.
        if (GuideStep* shown = ShownStep()) {
            shown->OnGuideFinish();
        } else {
            currentActiveGuide = guideSteps.at(step);
            return currentActiveGuide->OnGuideStart(request);
        }
    }
}

void Guide::OnGuideFinish(const GuideSEArg& request) {
    if (const auto found = guideSteps.find(request.GuideStep); found != guideSteps.end())
        found->second->OnGuideFinish();
}

// The pointer is not cleared when a step closes, so whether its node is active decides.
GuideStep* Guide::ShownStep() const {
    return currentActiveGuide != nullptr && currentActiveGuide->GetNode().IsActive() ? currentActiveGuide : nullptr;
}

}  // namespace merrodale
