/*
 * Picks the text and picture for a move's direction and then adds moving dots to the text until
 * the screen is hidden.
 */
#include "infrastructure/flow/small_town_loading.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace merrodale {
namespace {

constexpr float kSecondsPerDot = 0.5f;
constexpr int kMostDots = 3;

}  // namespace

void SmallTownLoading::Begin(bool isEnterOther) {
    const char* destination = isWestWorld ? "west_world_loading" : "small_town_loading";
    defaultStr = Translate(isEnterOther ? destination : "back_to_world_loading");
    awayPicture->SetActive(isEnterOther);
    homePicture->SetActive(!isEnterOther);
    // Called at once so that the text of an earlier move does not show until the first half second
    // is over.
    ShowNextText();
    SetActive(true);
}

void SmallTownLoading::OnUpdate(float deltaTime) {
    timer += deltaTime;
    if (timer <= kSecondsPerDot) return;
    timer = 0;
    ShowNextText();
}

void SmallTownLoading::ShowNextText() {
    // Runs 1, 2, 3, 1 and so on: 3 % 3 + 1 is 1, so there is always at least one dot.
    index = index % kMostDots + 1;
    tip->SetText(defaultStr + std::string(index, '.'));
}

}  // namespace merrodale
