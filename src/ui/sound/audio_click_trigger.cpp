#include "ui/sound/audio_click_trigger.h"

#include "engine/widgets/toggle.h"
#include "ui/kit/button_click.h"
#include "ui/sound/audio_manager.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {

void AudioClickTrigger::OnStart() {
    const auto play = [this] { AudioManager::ActionSfxPlayer(GetEngine(), audioClip); };
    // A toggle has a button too, and must not sound twice.
    if (auto* toggle = GetNode().Get<Toggle>()) {
        toggle->AddListener([play](bool /*isOn*/) { play(); });
    } else if (auto* button = GetNode().Get<ButtonClick>()) {
        button->AddListener(play);
    }
    if (auto* trigger = GetNode().Get<ClickTrigger>()) trigger->OnClick.Subscribe(*this, play);
}

}  // namespace merrodale
