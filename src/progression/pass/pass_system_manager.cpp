/*
 * Runs the battle pass on top of the saved record. Task messages raise the counts of matching
 * tasks, due completions are paid as seeds, and the seed total alone decides the level and so
 * which rewards can be collected. Each tick may start the pass or roll it over, and a new day also
 * counts as a login. Changes are written to the record first and announced on the channels
 * afterwards, so listeners that read back see the new state. Level numbers start at 1, and those
 * above maxIndex share one reward.
 */
#include "progression/pass/pass_system_manager.h"

#include <algorithm>
#include <stdexcept>

#include "commerce/rewards/reward_data_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/scene/engine.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/festival/festival_data.h"
#include "progression/pass/pass_data.h"

namespace merrodale {

namespace {

// Diamonds that each earlier purchase adds to the price of a seed pack, until the top price below
// is reached.
constexpr int kSeedPackPriceStep = 30;
constexpr int kSeedPackTopPrice = 500;

std::string MonthAndDay(LocalTime time) {
    return Format("{0:00}/{1:00}", time.Month(), time.Day());
}

// Returns a reference into the saved record, so setting an entry through it changes the save data
// directly.
PassData::RewardStates& Track(PassData& data, bool premium) {
    return premium ? data.PassHeightRewardState : data.PassNormalRewardState;
}

}  // namespace

// maxIndex is counted from passRewardSystemDataSo, so that table must stay declared before it in
// the class: members are initialised in order of declaration.
PassSystemManager::PassSystemManager(Engine& engine, StorageDataSo& storage, const GlobalConfigDataManager& config,
                                     RewardSendSo& rewardSendSo, EventLogManager& eventLog, TaskIncrSE& passTaskIncrSE,
                                     Channel<>& tick)
    : Owner(engine.GetScheduler()),
      passTaskSystemDataSo(engine.Assets()),
      passRewardSystemDataSo(engine.Assets()),
      maxIndex(static_cast<int>(passRewardSystemDataSo.PassRewardSystemDataObjects.size())),
      clock(engine.GetClock()),
      storage(storage),
      config(config),
      rewardSendSo(rewardSendSo),
      eventLog(eventLog) {
    passTaskIncrSE.Subscribe(*this, [this](const TaskIncrSEArg& message) { IncrTaskCount(message); });
    tick.Subscribe(*this, [this] { OnInterval(); });
}

PassData& PassSystemManager::Data() const {
    return *storage.PassData;
}

void PassSystemManager::OnInterval() {
    // Asked again on every tick once the stage is done, which is harmless because an unforced
    // start does nothing after the first.
    if (storage.FestivalData->FestivalStageStateObject->IsStageDone()) StartPassTask();
    if (Data().RollOver(clock.LocalNow())) OnNewDay();
}

void PassSystemManager::StartPassTask(bool force) {
    if (Data().StartPassSystem(force, clock.LocalNow())) OnNewDay();
}

void PassSystemManager::OnNewDay() {
    // GetIsChangeDays also records the date, so a second call on the same day adds no login. The
    // tasks are refreshed either way.
    if (Data().PassTaskSystemData.GetIsChangeDays(clock.LocalNow())) IncrTaskCount({"login_day"});
    RefreshAllTaskAction.Raise();
}

std::int64_t PassSystemManager::PassDownTime() const {
    return Data().GetPassTaskTimeDownLoad(clock.LocalNow()).season;
}

std::int64_t PassSystemManager::TaskDownTime() const {
    return Data().GetPassTaskTimeDownLoad(clock.LocalNow()).day;
}

std::pair<std::string, std::string> PassSystemManager::GetTime() const {
    const LocalTime end = Data().PassEndTime;
    // Only the end is saved; the first day is found by going back one season's length from it.
    return {MonthAndDay(end.AddSeconds(-CommonType::PASS_DURATION)), MonthAndDay(end)};
}

void PassSystemManager::PurchaseVavavoDode() {
    Data().PurchaseVavavoDode();
    RefreshAllRewardProcessAction.Raise();
}

bool PassSystemManager::HaveBuyVavavoDode() const {
    return Data().IsVavavoDodePurchase();
}

std::vector<PassTaskSystemObject> PassSystemManager::TaskSystemObjects() const {
    std::vector<PassTaskSystemObject> tasks;
    for (const PassTaskSystemDataObject& row : passTaskSystemDataSo.TaskSystemDataObjects) {
        // Looking up a task that has no saved state yet adds an empty one to the record. The row
        // is copied but the state is shared, so changes made through these objects reach the save.
        tasks.push_back({row, Data().PassTaskSystemData.GetTaskSystemStateObjectByTaskId(row.Id)});
    }
    return tasks;
}

void PassSystemManager::IncrTaskCount(const TaskIncrSEArg& message) {
    // Progress made before the pass has started is dropped, not kept for later.
    if (!Data().IsStartPass) return;
    for (PassTaskSystemObject& task : TaskSystemObjects()) {
        // A task that has been paid for all its completions of the day stops counting.
        if (task.GetTaskType() != message.TaskType || task.IsAllReceived()) continue;
        if (message.IsSetCount) {
            task.TaskSystemStateObject->SetCount(message.TaskIncrCount);
        } else {
            task.TaskSystemStateObject->IncrCount(message.TaskIncrCount);
        }
        // Paid before the refresh is raised, so the task's row is redrawn with the completion
        // already marked.
        if (task.CanReceive()) TaskReceived(task);
        RefreshTaskAction.Raise(task.GetTaskId());
    }
}

void PassSystemManager::TaskReceived(PassTaskSystemObject& task) {
    // SetReceiveState marks the completions as paid before AddWeedSeed runs, so the same
    // completions can't be paid again by anything that reacts to the new seeds.
    AddWeedSeed(task.SetReceiveState(), false);
    eventLog.EventLog("pass_mission_get_reward", {{"TaskId", task.GetTaskId()}});
}

void PassSystemManager::AddWeedSeed(int count, bool boughtWithDiamonds) {
    // The total only grows and stops at the type's limit instead of wrapping, which would throw
    // the level back.
    Data().AllWeedSeedCount = SaturatingAdd(Data().AllWeedSeedCount, count);
    if (boughtWithDiamonds) {
        ++Data().DiamondBuyTimes;
        eventLog.EventLog("diamond_buy_seed");
    }
    RefreshAllRewardProcessAction.Raise();
}

int PassSystemManager::GetDiamondBuySeedNeed() const {
    // Worked out in 64 bits and capped before narrowing, so a huge purchase count can't overflow.
    // Three earlier purchases add 90 diamonds to the base price, unless that passes 500.
    const auto price =
        CommonType::PASS_BUY_WEED_SEED_NEED_DIAMOND + std::int64_t{kSeedPackPriceStep} * Data().DiamondBuyTimes;
    return static_cast<int>(std::min<std::int64_t>(price, kSeedPackTopPrice));
}

PassLevelProgress PassSystemManager::GetWeedSeedLevelProcess() const {
    return passRewardSystemDataSo.ProgressAt(Data().AllWeedSeedCount);
}

std::string PassSystemManager::GetRewardId(int level, bool premium) const {
    // Level 5 gives "pass_reward_high_5" or "pass_reward_low_5"; a level beyond the table gives
    // the same id on both tracks.
    if (level > maxIndex) return CommonType::REWARD_PASS_MAX;
    return Format(premium ? "pass_reward_high_{0}" : "pass_reward_low_{0}", level);
}

const RewardObject& PassSystemManager::GetReward(int level, bool premium) const {
    // Levels below 1 read the reward of level 1. Only the first row under an id is used, and an id
    // without rows throws.
    const std::string id = GetRewardId(std::max(level, 1), premium);
    const auto rows = config.GetRewardDataSo().GetRewardObjects(id);
    if (rows.empty()) throw std::out_of_range("the reward table has no " + id);
    return rows.front();
}

std::string PassSystemManager::GetBoxId(int level, bool premium) const {
    if (level > maxIndex) return CommonType::REWARD_BOX_ID_PREMIUM;
    if (level < 1) return {};
    // Rows are stored from 0, so level 1 is row 0; the checks above keep the index inside the
    // table.
    const PassRewardSystemDataObject& row = passRewardSystemDataSo.PassRewardSystemDataObjects[level - 1];
    return premium ? row.HightBoxId : row.LowBoxId;
}

std::string PassSystemManager::GetRewardSprite(int level, bool premium) const {
    const std::string& type = GetReward(level, premium).RewardType;
    // Raised to 1 just as GetReward does, so that the box pictured belongs to the reward that was
    // read.
    return type == CommonType::REWARD_BOX ? GetBoxId(std::max(level, 1), premium) : type;
}

int PassSystemManager::GetRewardCount(int level, bool premium, bool openEnded) const {
    if (openEnded) return GetHaveMaxRewardUnCollect();
    if (level > maxIndex) return 0;
    // A reward paid in seconds of income counts as one item, because its amount is a duration,
    // which GetTimeSecondRewardCount gives.
    return GetTimeSecondRewardCount(level, premium, false) ? 1 : SaturatingCast(GetReward(level, premium).RewardAmount);
}

std::optional<int> PassSystemManager::GetTimeSecondRewardCount(int level, bool premium, bool openEnded) const {
    if (openEnded || level > maxIndex) return std::nullopt;
    const RewardObject& reward = GetReward(level, premium);
    if (reward.RewardIncrType != CommonType::REWARD_INCR_TYPE_COIN_TIME) return std::nullopt;
    return SaturatingCast(reward.RewardAmount);
}

bool PassSystemManager::IsCollected(int level, bool premium) const {
    // A level without an entry has not been collected.
    return Track(Data(), premium).GetOr(level, 0) != 0;
}

int PassSystemManager::GetHaveMaxRewardUnCollect() const {
    int waiting = 0;
    // With a table of 30 levels, level 33 reached and 31 already collected, levels 33 and 32 are
    // counted and the result is 2. Only the premium track is looked at.
    for (int level = Level(); level > maxIndex; --level) {
        if (!IsCollected(level, true)) ++waiting;
    }
    return waiting;
}

PassRewardState PassSystemManager::CouldCollectReward(int level, bool premium, bool openEnded) const {
    if (premium && !HaveBuyVavavoDode()) return {};
    // Beyond the table the free track can be reached but never has anything to collect.
    if (openEnded) return {Level() > maxIndex, premium && GetHaveMaxRewardUnCollect() > 0};
    if (Level() < level) return {};
    return {true, !IsCollected(level, premium)};
}

bool PassSystemManager::HaveRewardUnReceive() const {
    // All levels beyond the table are answered by one open-ended check, so at level 33 of 30 the
    // loop begins at 31 and not at 33.
    for (int level = std::min(Level(), maxIndex + 1); level >= 1; --level) {
        const bool openEnded = level > maxIndex;
        if (CouldCollectReward(level, true, openEnded).CanCollect() ||
            CouldCollectReward(level, false, openEnded).CanCollect())
            return true;
    }
    return false;
}

void PassSystemManager::CollectReward(int level, bool premium, Vec3 position, bool openEnded) {
    // Raised even when the reward turns out not to be collectable.
    GetRewardAction.Raise();
    if (!CouldCollectReward(level, premium, openEnded).CanCollect()) return;
    if (openEnded) {
        // The level passed in is replaced by the lowest uncollected one beyond the table, so each
        // call hands out one box. At level 33 of 30 with 31 collected, it picks 32. The check
        // above guarantees that such a level exists, which is what ends the loop.
        level = maxIndex + 1;
        while (IsCollected(level, true))
            ++level;
    }
    eventLog.EventLog("click_pass_reward_item");
    // Marked first: granting may save the game, and a save must never hold the reward without the mark.
    Track(Data(), premium).Set(level, 1);
    const RewardObject& reward = GetReward(level, premium);
    rewardSendSo.OnSendReward(GetRewardId(level, premium), GetBoxId(level, premium),
                              SaturatingCast(reward.RewardAmount) - 1);
    rewardSendSo.OnShowRewardEffect(reward.RewardType, position);
    RefreshAllRewardProcessAction.Raise();
}

}  // namespace merrodale
