/*
 * Keeps one bubble over a figure and counts two times in turn: how long a shown emoji stays, and,
 * in random mode, how long until the next. Whether one is showing is read from the bubble's active
 * flag.
 */
#include "factory/figures/zone_role_emoji.h"

#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/widgets/image.h"
#include "factory/figures/overhead_layout.h"

namespace merrodale {

ZoneRoleEmoji& ZoneRoleEmoji::AddTo(Node& figure, bool randomEmoji) {
    auto& emoji = figure.Add<ZoneRoleEmoji>();
    emoji.randomEmoji = randomEmoji;
    emoji.bubble = &AddBubble(figure, kOverHead);
    emoji.emojiImg = emoji.bubble->Require("Picture").Get<Image>();
    emoji.CloseEmoji();
    return emoji;
}

void ZoneRoleEmoji::SetEmoji(int index, float seconds) {
    const bool isListed = index >= 0 && index < std::ssize(emojiRes);
    emojiImg->SetSprite(isListed ? emojiRes[index] : GetEngine().GetRandom().Pick(emojiRes));
    during = seconds;
    bubble->SetActive(true);
}

void ZoneRoleEmoji::CloseEmoji() {
    bubble->SetActive(false);
}

bool ZoneRoleEmoji::IsShow() const {
    return bubble->IsActive();
}

void ZoneRoleEmoji::OnStart() {
    DrawInterval();
}

void ZoneRoleEmoji::OnUpdate(float deltaTime) {
    if (IsShow()) {
        // A time of zero or less never runs down, which is how an emoji stays until CloseEmoji.
        if (during <= 0 || (during -= deltaTime) > 0) return;
        CloseEmoji();
        // A spent interval stays at or below zero and holds back the next random emoji until it is
        // drawn anew here.
        DrawInterval();
    } else if (randomEmoji && interval > 0 && (interval -= deltaTime) <= 0) {
        SetEmoji(kAnyEmoji, GetEngine().GetRandom().FloatBetween(duringRange[0], duringRange[1]));
    }
}

void ZoneRoleEmoji::DrawInterval() {
    if (randomEmoji) interval = GetEngine().GetRandom().FloatBetween(intervalRange[0], intervalRange[1]);
}

}  // namespace merrodale
