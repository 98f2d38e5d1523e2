#include "commerce/rewards/box_reward.h"

#include "commerce/rewards/box_reward_content.h"
#include "commerce/rewards/reward_art.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "ui/pages/dialog_show.h"
#include "ui/sound/audio_manager.h"

namespace merrodale {

namespace {

constexpr float kOpeningSeconds = 0.6f;
constexpr float kLockSeconds = 0.5f;
constexpr float animationDuration = 0.3f;
constexpr float kOvershootSeconds = 0.2f;
constexpr float kHalfTurnSeconds = 0.12f;
constexpr float kRise = 800;
constexpr int kVibrationMilliseconds = 50;

}  // namespace

BoxReward::BoxReward(Source source, BoxRewardSo& boxRewardSo, const RewardSendSo& rewardSendSo,
                     GlobalDataManager& globalData, const EventLogManager& eventLog)
    : source(source),
      boxRewardSo(boxRewardSo),
      rewardSendSo(rewardSendSo),
      globalData(globalData),
      eventLog(eventLog) {}

void BoxReward::OnEnable() {
    if (box) return;
    TakeNextBox();
    InitShowBoxReward();
}

bool BoxReward::TakeNextBox() {
    CurrentBoxRewardId = source == Source::Package ? globalData.GetCurrentBoxId() : "";
    auto& waiting = boxRewardSo.WaitingBoxes();
    if (source == Source::Rewards && !waiting.empty()) {
        CurrentBoxRewardId = waiting.front().BoxId;
        dialogShow->ContinueShowTime = waiting.front().ContinueShowTime;
        waiting.erase(waiting.begin());
    }
    return !CurrentBoxRewardId.empty();
}

void BoxReward::InitShowBoxReward() {
    box = boxRewardSo.Open(CurrentBoxRewardId);
    ShowBoxReward();
    After(kOpeningSeconds, [this] { CheckAndSendNextReward(); });
}

void BoxReward::ShowBoxReward() {
    const BoxObject& kind = boxRewardSo.table.FindOrPlainest(CurrentBoxRewardId);
    const bool isInWestWorld = globalData.IsInWestWorld();
    if (box->kind && !kind.WestWorldEvent.empty() && isInWestWorld && source == Source::Rewards) {
        eventLog.EventLog(kind.WestWorldEvent);
    }

    const std::string picture = BoxIcon(boxRewardSo.table, CurrentBoxRewardId, isInWestWorld);
    imageShut->SetSprite(picture + "&view=stage");
    imageOpen->SetSprite(picture + "&burst=1&view=stage");
    textBoxName->SetText(Translate(box->kind ? "shop_title_" + CurrentBoxRewardId : ""));
    continueBtn->SetInteractable(false);
    sequence.Kill();
    content->SetActive(false);
    objItemsLeft->SetActive(false);

    animLight->Play("guang");
    animBox->Play(kind.OpeningClip);
    animBox->Queue(kind.LoopClip);
    AudioManager::ActionSfxPlayer(GetEngine(), "box_open");
}

void BoxReward::OnContinue() {
    rewardSendSo.OnShowRewardEffect(currentRewardType, Vec3(CanvasPositionOf(*card), 0));
    CheckAndSendNextReward();
}

void BoxReward::CheckAndSendNextReward() {
    continueBtn->SetInteractable(false);
    if (box->ItemsLeft() == 0) {
        Finish();
        return;
    }
    const BoxItem item = boxRewardSo.TakeItem(*box);
    const auto* plain = std::get_if<PlainReward>(&item);
    currentRewardType = plain ? plain->type : "";
    boxRewardContent->Show(item);
    textItemsLeft->SetText(Translate("box_items_left", box->ItemsLeft()));
    objItemsLeft->SetActive(box->ItemsLeft() > 0);
    OnContentShow();
    After(kLockSeconds, [this] { SetCouldClick(); });
}

void BoxReward::SetCouldClick() {
    continueBtn->SetInteractable(true);
}

void BoxReward::OnContentShow() {
    globalData.GameVibrator(kVibrationMilliseconds);
    animStar->Play();

    sequence.Kill();
    content->SetActive(true);
    content->SetLocalPosition({0, -kRise, 0});
    content->SetLocalScale(0);
    content->SetOpacity(0);
    card->SetLocalScale(1);
    caption->SetOpacity(0);
    const auto turnUp = [this](bool isFaceUp) {
        cardBack->SetOpacity(isFaceUp ? 0 : 1);
        cardFace->SetOpacity(isFaceUp ? 1 : 0);
    };
    turnUp(false);

    if (box->currentRewardCount > 1) {
        Tween::KillAll(*objAnimas);
        Tween::Sequence(*objAnimas)
            .Append(Tween::Scale(*objAnimas, 0.8f, 0.1f))
            .Append(Tween::Scale(*objAnimas, 1, 0.1f));
    }
    Tween::KillAll(*content);
    Tween::Scale(*content, 1, animationDuration + kOvershootSeconds).SetEase(Ease::OutBack);
    sequence = Tween::Sequence(*this)
                   .Append(Tween::LocalMoveY(*content, 0, animationDuration))
                   .Join(Tween::Fade(*content, 1, animationDuration))

                   .Append(Tween::Scale(*card, {0, 1.08f, 1}, kHalfTurnSeconds).SetEase(Ease::InQuad))
                   .AppendCall([turnUp] { turnUp(true); })
                   .Append(Tween::Scale(*card, 1, kHalfTurnSeconds))
                   .Join(Tween::Fade(*caption, 1, kHalfTurnSeconds));
}

void BoxReward::Finish() {
    if (boxRewardSo.TopUp(*box) > 0) {
        rewardSendSo.OnShowRewardEffect(CommonType::REWARD_EXPERIENCE, Vec3(CanvasPositionOf(*objAnimas), 0));
    }
    box.reset();
    if (dialogShow->ContinueShowTime > 0) {
        --dialogShow->ContinueShowTime;
    } else if (!TakeNextBox()) {
        dialogShow->OnClose();
        return;
    }
    InitShowBoxReward();
}

}  // namespace merrodale
