/*
 * Runs the page that opens waiting boxes, as a loop of timed steps and taps. A box is copied from
 * the saved line and its opening played, then each round takes one item from the line, which pays
 * it if it is still owed, and turns up its card. The continue button starts the next round, and
 * when a box is used up the page moves to the next or closes. The copy in box must keep in step
 * with the front of the line, since a mismatch ends the box early.
 */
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
// Slightly shorter than the card's entrance, which takes 0.3 + 0.12 + 0.12 = 0.54 seconds, so a
// tap can arrive while the last turn is still running; OnContentShow therefore kills the old
// sequence first.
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
    // Being enabled again with a box still open must not take another one; Finish clears box
    // before closing, so a later opening starts afresh.
    if (box) return;
    TakeNextBox();
    InitShowBoxReward();
}

bool BoxReward::TakeNextBox() {
    const WaitingBox* next = boxRewardSo.NextBox(source == Source::Package);
    // A copy, because the removal below erases the element that next points to. With no box
    // waiting, an empty drawn one takes its place, and the page runs through its opening and then
    // closes by way of Finish.
    box = next ? *next : WaitingBox{.IsDrawn = true};
    CurrentBoxRewardId = box->BoxId;
    // One with nothing more to pay, such as a town box that drew nothing, leaves the line at once.
    if (next && box->ItemsLeft() == 0) boxRewardSo.RemoveNextBox(source == Source::Package);
    return next != nullptr;
}

void BoxReward::InitShowBoxReward() {
    ShowBoxReward();
    After(kOpeningSeconds, [this] { CheckAndSendNextReward(); });
}

void BoxReward::ShowBoxReward() {
    // An id missing from the table still gets a kind, so that there are clips to play; isBox
    // remembers the difference for the event and the name.
    const BoxObject& kind = boxRewardSo.table.FindOrPlainest(CurrentBoxRewardId);
    const bool isInWestWorld = globalData.IsInWestWorld();
    const bool isBox = boxRewardSo.table.Find(CurrentBoxRewardId) != nullptr;
    if (isBox && !kind.WestWorldEvent.empty() && isInWestWorld && source == Source::Rewards) {
        eventLog.EventLog(kind.WestWorldEvent);
    }

    const std::string picture = BoxIcon(boxRewardSo.table, CurrentBoxRewardId, isInWestWorld);
    imageShut->SetSprite(picture + "&view=stage");
    imageOpen->SetSprite(picture + "&burst=1&view=stage");
    textBoxName->SetText(Translate(isBox ? "shop_title_" + CurrentBoxRewardId : ""));
    continueBtn->SetInteractable(false);
    // The last box's card may still be moving, so its sequence is stopped before the card is
    // hidden.
    sequence.Kill();
    content->SetActive(false);
    objItemsLeft->SetActive(false);

    animLight->Play("guang");
    animBox->Play(kind.OpeningClip);
    animBox->Queue(kind.LoopClip);
    AudioManager::ActionSfxPlayer(GetEngine(), "box_open");
}

void BoxReward::OnContinue() {
    // Comes before the next item is taken, which overwrites currentRewardType.
    rewardSendSo.OnShowRewardEffect(currentRewardType, Vec3(CanvasPositionOf(*card), 0));
    CheckAndSendNextReward();
}

void BoxReward::CheckAndSendNextReward() {
    // Locked at once, so that a second tap cannot take another item before this one has been
    // shown.
    continueBtn->SetInteractable(false);
    if (box->ItemsLeft() == 0) {
        Finish();
        return;
    }
    const bool isPackage = source == Source::Package;
    WaitingBox* queued = boxRewardSo.NextBox(isPackage);
    // With one item shown, for example, the page accepts only a queued box with the same id whose
    // ItemsShown is also 1.
    if (!queued || queued->BoxId != box->BoxId || queued->ItemsShown != box->ItemsShown) {
        // Someone else has emptied the line meanwhile; what is left of this box is no longer the page's to pay.
        Finish();
        return;
    }
    const BoxItem item = boxRewardSo.TakeItem(*queued);
    // Copied after TakeItem has advanced ItemsShown, so that the check above holds in the next
    // round, and before the removal, which invalidates queued.
    box = *queued;
    if (queued->ItemsLeft() == 0) boxRewardSo.RemoveNextBox(isPackage);
    const auto* plain = std::get_if<PlainReward>(&item);
    // Cards for a manager at full level come back as a plain diamond reward, so they fly to a
    // counter too.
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

    // ItemsShown already includes this item, so the box bounces from its second item on; the first
    // follows the opening clip.
    if (box->ItemsShown > 1) {
        Tween::KillAll(*objAnimas);
        Tween::Sequence(*objAnimas)
            .Append(Tween::Scale(*objAnimas, 0.8f, 0.1f))
            .Append(Tween::Scale(*objAnimas, 1, 0.1f));
    }
    // The scale runs beside the sequence, not in it, so killing the sequence does not stop an
    // earlier one.
    Tween::KillAll(*content);
    Tween::Scale(*content, 1, animationDuration + kOvershootSeconds).SetEase(Ease::OutBack);
    // The card rises and fades in, then narrows to no width, swaps back for face while it is
    // edge-on, and widens again as the caption appears.
    sequence = Tween::Sequence(*this)
                   .Append(Tween::LocalMoveY(*content, 0, animationDuration))
                   .Join(Tween::Fade(*content, 1, animationDuration))

                   .Append(Tween::Scale(*card, {0, 1.08f, 1}, kHalfTurnSeconds).SetEase(Ease::InQuad))
                   .AppendCall([turnUp] { turnUp(true); })
                   .Append(Tween::Scale(*card, 1, kHalfTurnSeconds))
                   .Join(Tween::Fade(*caption, 1, kHalfTurnSeconds));
}

void BoxReward::Finish() {
    // The top-up was credited when the box was drawn; this only shows it.
    if (box->TopUp > 0) {
        rewardSendSo.OnShowRewardEffect(CommonType::REWARD_EXPERIENCE, Vec3(CanvasPositionOf(*objAnimas), 0));
    }
    if (!TakeNextBox()) {
        box.reset();
        dialogShow->OnClose();
        return;
    }
    InitShowBoxReward();
}

}  // namespace merrodale
