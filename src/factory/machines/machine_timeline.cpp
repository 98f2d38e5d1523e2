/*
 * Drives a model's work clip by hand and turns its named signals into callbacks for the machine.
 */
#include "factory/machines/machine_timeline.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/core/numbers.h"
#include "engine/render/model.h"

namespace merrodale {
namespace {

constexpr char kWorkClip[] = "work";

}  // namespace

void TimelineManualSignalTrigger::OnCreate() {
    player = &ModelClips(GetNode());
    player->Hold(kWorkClip);
    length = player->Length(kWorkClip);
}

void TimelineManualSignalTrigger::EvaluateByDeltaTime(float step) const {
    player->Advance(step);
}

void TimelineManualSignalTrigger::Rewind() const {
    player->SetTime(0);
}

void TimelineManualSignalTrigger::Seek(float share) const {
    // Clip time is in seconds: a share of 0.5 in a 4-second clip goes to 2.
    player->SetTime(share * length);
}

float TimelineManualSignalTrigger::Progress() const {
    return Fraction(player->Time(), length);
}

void TimelineSignalsTransfer::OnCreate() {
    ModelClips(GetNode()).signalled.Subscribe(*this, [this](const std::string& signal) {
        // The callbacks are looked up when a signal arrives, so they may be set after creation,
        // but must be set before the clip advances: calling an empty std::function throws.
        if (signal == "push") OnMachinePush();
        if (signal == "pop") OnMachinePop();
        if (signal == "finish") OnMachineFinished();
    });
}

}  // namespace merrodale
