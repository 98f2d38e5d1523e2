/*
 * Drives a guest's clips with timers: idling chains one clip to the next by its length, and
 * dancing ticks a step counter. Initialize has to come first, as it finds the clip player that the
 * others use.
 */
#include "factory/guests/guest_anim.h"

#include "engine/animation/model_clips.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

constexpr float kDanceStepSeconds = 1.333f;

}  // namespace

void GuestAnim::Initialize() {
    animation = &ModelClips(GetNode());
}

void GuestAnim::PlayIdleAnim() {
    CancelTimers();
    const std::string clip = Format("Idle{0}", GetEngine().GetRandom().IntBetween(1, 3));
    animation->Play(clip);
    After(animation->Length(clip), [this] { PlayIdleAnim(); });
}

void GuestAnim::PlayAngryAnim() {
    CancelTimers();
    animation->Play("Angry");
}

void GuestAnim::PlayDanceAnim() {
    CancelTimers();
    currentDanceIndex = 0;
    currentDanceTime = 0;
    DanceStep();
    Every(kDanceStepSeconds, kDanceStepSeconds, [this] { DanceStep(); });
}

void GuestAnim::DanceStep() {
    if (currentDanceTime == 0) {
        const int dance = GetEngine().GetRandom().IntBetween(1, 3);
        // The index starts at 0, which no dance has, so the first draw plays; drawing the same
        // dance again lets it run on.
        if (dance != currentDanceIndex) animation->Play(Format("Dance{0}", dance));
        currentDanceIndex = dance;
    }
    currentDanceTime = (currentDanceTime + 1) % animDanceTime;
}

}  // namespace merrodale
