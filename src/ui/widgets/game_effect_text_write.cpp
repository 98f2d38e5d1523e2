/*
 * Raises the number of shown characters from 0 at a steady pace, then lifts the limit altogether.
 */
#include "ui/widgets/game_effect_text_write.h"

#include <algorithm>

#include "engine/widgets/text.h"

namespace merrodale {

void GameEffectTextWrite::OnEnable() {
    constexpr float kSecondsPerCharacter = 0.04f;
    constexpr float kLongest = 2;
    const auto count = static_cast<float>(text.CharacterCount());
    text.shownCharacters = 0;
    // The time grows by 0.04 s a character up to 2 s: 20 characters take 0.8 s, but 100 take 2 s
    // and not 4.
    typing = Tween::Value(*this, 0.0f, count, std::min(count * kSecondsPerCharacter, kLongest),
                          [this](float shown) { text.shownCharacters = static_cast<int>(shown); })
                 .SetEase(Ease::Linear)
                 .SetDelay(0.1f)
                 .OnComplete([this] { text.shownCharacters.reset(); });
}

}  // namespace merrodale
