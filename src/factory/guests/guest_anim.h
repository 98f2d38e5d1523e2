#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class ClipPlayer;

/// Plays the clips of a guest, in the shop, at the festival or in the town. Goes on the node of the guest's model. Each
/// Play ends whatever ran before.
class GuestAnim : public Component {
public:
    void Initialize();

    /// One idle clip after another, at random.
    void PlayIdleAnim();
    /// Guests have one gait, whatever their mood.
    void PlayWalkAnim() { PlayAngryAnim(); }
    void PlayAngryAnim();
    /// Dances, and picks a dance anew every twenty seconds.
    void PlayDanceAnim();

private:
    static constexpr int animDanceTime = 15;

    void DanceStep();

    ClipPlayer* animation = nullptr;
    int currentDanceTime = 0;
    int currentDanceIndex = 0;
};

}  // namespace merrodale
