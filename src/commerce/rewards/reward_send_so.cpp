/*
 * Totals the rows of a reward id at the current income and passes each type to Grant, which adds
 * it to the matching saved balance or record. Boxes take another path: SendBox draws them into the
 * line that BoxRewardSo keeps, and ShowWaitingBoxes asks for the page that opens them. West world
 * packages are queued for their own page, which grants them through OnSendRewardWithoutBox.
 * Manager cards that cannot be added are paid for in diamonds.
 */
#include "commerce/rewards/reward_send_so.h"

#include <algorithm>

#include "commerce/rewards/box_reward_so.h"
#include "commerce/rewards/reward_data_so.h"
#include "commerce/shop/shop_data.h"
#include "engine/content/text_table.h"
#include "engine/core/numbers.h"
#include "engine/scene/engine.h"
#include "factory/income/income_so.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "modes/festival/festival_data.h"
#include "modes/small_town/small_town_data.h"
#include "progression/managers/manager_data.h"
#include "progression/pass/pass_system_manager.h"
#include "ui/sound/audio_manager.h"

namespace merrodale {

using namespace CommonType;

namespace {

/// The building whose blueprint and administrator the small-town package holds.
constexpr auto kPackageBuilding = SMALL_TOWN_TYPES::SMALL_TOWN_4;

constexpr Vec3 kScreenCentre{0};
constexpr char audioRewardSend[] = "reward";

// The counter that icons of a type fly to. Types without one, such as boxes and manager cards,
// give nullopt, which OnShowRewardEffect takes as nothing to show.
std::optional<SHOW_COLLECTION_EFFECT_TYPE> EffectOf(std::string_view rewardType) {
    using enum SHOW_COLLECTION_EFFECT_TYPE;
    constexpr std::pair<const char*, SHOW_COLLECTION_EFFECT_TYPE> kEffects[] = {
        {REWARD_COIN, COIN},
        {REWARD_DIAMOND, DIAMOND},
        {REWARD_BUILD_CARD, BUILDING_CARD},
        {REWARD_HIRE_CARD, HIRE_CARD},
        {REWARD_EXPERIENCE, SMALL_TOWN_EXPERIENCE},
        {REWARD_WINE, WINE},
        {REWARD_CAKE, CAKE},
    };
    for (const auto& [type, effect] : kEffects) {
        if (type == rewardType) return effect;
    }
    return std::nullopt;
}

}  // namespace

RewardSendSo::RewardSendSo(Engine& engine, GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                           const IncomeSo& incomeSo, BoxRewardSo& boxRewardSo, PassSystemManager& pass, Raised channels)
    : engine(engine),
      globalData(globalData),
      config(config),
      incomeSo(incomeSo),
      boxRewardSo(boxRewardSo),
      pass(pass),
      channels(channels) {}

// Income is read at each call, so a reward in seconds of income can come to a different amount
// when it is asked for again later.
OrderedMap<std::string, double> RewardSendSo::GetRewardAmount(std::string_view rewardId) const {
    return config.GetRewardDataSo().GetRewardAmount(
        rewardId, {incomeSo.GetCurrentTotalIncomePerSecond(), incomeSo.GetCurrentTotalSmallTownIncomePerSecond()});
}

bool RewardSendSo::GetIfWestWorldPackage(std::string_view rewardId) {
    return std::ranges::count(WestWorldPackageIDPairs, rewardId) > 0;
}

void RewardSendSo::OnSendReward(const std::string& rewardId, const std::string& boxId, int continueShowTime) {
    // What it grants is the player's from now on: no crash may undo it, and with it what a box drew.
    globalData.StorageDataSo.SaveByTheFrameEnd();
    // Both branches end in the return below, so nothing of such a package is granted here.
    // Granting it here as well would pay it twice once its page has run.
    if (GetIfWestWorldPackage(rewardId)) {
        if (globalData.IsInWestWorld()) {
            // Added, for another may be waiting for the same page.
            globalData.PackageRewardIds.push_back(rewardId);
            channels.uiShowSe.Raise({UI_TYPE::PackageRewardGet, UI_SHOW_TYPE::ADD_SHOW});
        } else {
            // Its cards and coins belong to Daru Direv's records, which only a visit there holds.
            globalData.StorageDataSo.GameData->HeldWestWorldPackages.push_back(rewardId);
            channels.noticeSE.Raise(engine.Texts().Translate("west_world_package_held"));
            // The page raises this itself through OnSendRewardWithoutBox, but no page opens for a
            // held package, so it is raised here.
            packageGranted.Raise(rewardId);
        }
        return;
    }
    for (const auto& [type, amount] : GetRewardAmount(rewardId)) {
        if (type == REWARD_BOX) {
            // The caller's box id comes before the table's. The number of boxes follows from
            // continueShowTime and not from the row's amount.
            SendBox(boxId.empty() ? config.GetRewardDataSo().GetBoxRewardId(rewardId) : boxId, continueShowTime);
        } else {
            Grant(type, amount);
        }
        channels.balanceUpdatedSE.Raise();
    }
}

void RewardSendSo::OnSendRewardWithoutBox(const std::string& rewardId) {
    globalData.StorageDataSo.SaveByTheFrameEnd();
    for (const auto& [type, amount] : GetRewardAmount(rewardId)) {
        // Named managers are picked out first because Grant has no branch for them. A box type
        // does go on to Grant, which ignores it, and that is how the boxes are left to the page.
        if (const auto manager = ParseEnum<MANAGER_TYPE>(type)) {
            const ManagerCards cards = boxRewardSo.SendManagerCards(*manager, SaturatingCast(amount));
            if (!cards.added) Grant(REWARD_DIAMOND, BoxRewardSo::Compensation(cards));
        } else {
            Grant(type, amount);
            channels.balanceUpdatedSE.Raise();
        }
    }
    // Raised once, after the whole loop, so listeners find every part already granted.
    packageGranted.Raise(rewardId);
}

// Adds one total to the record of its type. Balances take the amount as it is, while cards and
// clips take it as an int. A type without a branch changes nothing, and apart from the town
// package signal, telling the rest of the game is left to the callers.
void RewardSendSo::Grant(const std::string& type, double amount) {
    StorageDataSo& storage = globalData.StorageDataSo;
    const int count = SaturatingCast(amount);
    if (type == REWARD_COIN) {
        storage.CoinBalance->IncrAmount(amount);
    } else if (type == REWARD_DIAMOND) {
        storage.DiamondBalance->IncrAmount(amount);
    } else if (type == REWARD_AD_TICKET) {
        storage.ADTicketBalance->IncrAmount(amount);
    } else if (type == REWARD_HIRE_CARD) {
        globalData.IncrHireCardBalance(amount);
    } else if (type == REWARD_CAKE) {
        globalData.IncrCakeBalance(amount);
    } else if (type == REWARD_WINE) {
        globalData.IncrWineBalance(amount);
    } else if (type == REWARD_EXPERIENCE) {
        globalData.IncrSmallTownBalance(amount);
    } else if (type == REWARD_MANAGER) {
        // The reward does not say which manager was bought, so currentBuyManagerType must be set
        // before the grant.
        const MANAGER_TYPE bought = storage.ManagerData->currentBuyManagerType;
        storage.ManagerData->At(bought).SummonCardCount += count;
        storage.ShopData->BuyManagerTypes.push_back(bought);
    } else if (type == REWARD_PRODUCTION_MANAGER || type == REWARD_SALE_MANAGER) {
        SendManagerDraw(type, count);
    } else if (type == REWARD_CLIPS) {
        // The cast carries the building's number over into the festival enum, so both enums must
        // give this building the same number.
        storage.FestivalData->AddSeriesChips(static_cast<FESTIVAL_ORDER_TYPE>(kPackageBuilding), count);
        storage.SmallTownData->Open(kPackageBuilding);
        channels.buySmallTownPackageSE.Raise();
    } else if (type == REWARD_ADMINISTRATOR) {
        storage.SmallTownData->AdministratorStates.At(AdministratorOf(kPackageBuilding))->SummonCardCount += count;
    }
}

// Draws a manager of the group at random. The count is passed as both ends of the range, so the
// number of cards is not left to chance. A manager at the last level turns the cards into
// diamonds, shown flying from the middle of the screen.
void RewardSendSo::SendManagerDraw(const std::string& group, int count) {
    const ManagerCards cards = boxRewardSo.CreateAndSendManagerReward(count, count, group);
    if (cards.added) {
        pass.ShowManagerCardRewardAction.Raise(cards.type, cards.count);
        return;
    }
    Grant(REWARD_DIAMOND, BoxRewardSo::Compensation(cards));
    OnShowRewardEffect(REWARD_DIAMOND, kScreenCentre);
}

void RewardSendSo::SendBox(const std::string& boxId, int continueShowTime) {
    // One box more than continueShowTime: 0 draws one and 2 draws three. Each is a draw of its
    // own, so their contents can differ.
    for (int box = 0; box <= continueShowTime; ++box) {
        boxRewardSo.WaitingBoxes().push_back(boxRewardSo.Draw(boxId));
    }
    // The page is asked for when the whole batch is in line.
    ShowWaitingBoxes();

    // The task and the pass are raised once for the call, however many boxes were drawn.
    channels.taskIncrSE.Raise({"open_chest"});
    const BoxObject* kind = boxRewardSo.table.Find(boxId);
    // An id that is no box, or a kind without a pass task, adds nothing to the pass.
    if (kind && !kind->PassTask.empty()) globalData.IncrPassTask(kind->PassTask);
}

void RewardSendSo::ShowWaitingBoxes() const {
    const bool isInWestWorld = globalData.IsInWestWorld();
    // Boxes of packages and boxes granted on the other map stay in the line, but do not open this
    // page.
    const auto isShownHere = [&](const WaitingBox& box) { return !box.IsPackage && box.IsWestWorld == isInWestWorld; };
    if (isBoxPageHeld || std::ranges::none_of(boxRewardSo.WaitingBoxes(), isShownHere)) return;
    // A box page that is already up or loading ignores this, and comes to each box in its turn.
    channels.uiShowSe.Raise({isInWestWorld ? UI_TYPE::WestWorldBoxReward : UI_TYPE::BoxReward, UI_SHOW_TYPE::ADD_SHOW});
}

void RewardSendSo::ReleaseBoxPage() {
    // Cleared first, or ShowWaitingBoxes would return at once.
    isBoxPageHeld = false;
    ShowWaitingBoxes();
}

// Holding the box page has no effect on this one.
void RewardSendSo::ShowPackageBoxes() {
    // Only an older file leaves any, which are drawn now and kept so by the end of the frame.
    if (boxRewardSo.QueuePackageBoxes()) globalData.StorageDataSo.SaveByTheFrameEnd();
    const bool isInWestWorld = globalData.IsInWestWorld();
    const auto isShownHere = [&](const WaitingBox& box) { return box.IsPackage && box.IsWestWorld == isInWestWorld; };
    if (std::ranges::any_of(boxRewardSo.WaitingBoxes(), isShownHere))
        channels.uiShowSe.Raise({UI_TYPE::PackageBoxReward});
}

void RewardSendSo::ShowHeldPackages() const {
    // The page takes them from their list itself.
    if (globalData.IsInWestWorld() && !globalData.StorageDataSo.GameData->HeldWestWorldPackages.empty())
        channels.uiShowSe.Raise({UI_TYPE::PackageRewardGet, UI_SHOW_TYPE::ADD_SHOW});
}

void RewardSendSo::OnShowRewardEffect(std::string_view rewardType, Vec3 position, int effectCount) const {
    const auto effect = EffectOf(rewardType);
    // Left before the sound, so a type without a counter is silent as well.
    if (!effect) return;
    AudioManager::ActionSfxPlayer(engine, audioRewardSend);
    channels.showCollectionEffectSe.Raise({*effect, position, effectCount});
}

}  // namespace merrodale
