#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "infrastructure/channels/effect_channels.h"
#include "infrastructure/channels/task_channel.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class BoxRewardSo;
class Engine;
class GlobalConfigDataManager;
class GlobalDataManager;
class IncomeSo;
class PassSystemManager;

/// The one way in which anything of the reward table reaches the player, whatever paid for it. It changes the saved
/// records and leaves saving to the caller or to the next save point.
class RewardSendSo {
public:
    static constexpr int kUsualEffectCount = 20;

    struct Raised {
        UIShowSE& uiShowSe;
        TaskIncrSE& taskIncrSE;
        Channel<>& balanceUpdatedSE;
        Channel<>& buySmallTownPackageSE;
        ShowCollectionEffectSE& showCollectionEffectSe;
        Channel<std::string>& noticeSE;
    };

    RewardSendSo(Engine& engine, GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                 const IncomeSo& incomeSo, BoxRewardSo& boxRewardSo, PassSystemManager& pass, Raised channels);

    /// The reward's total of each type, at today's income.
    OrderedMap<std::string, double> GetRewardAmount(std::string_view rewardId) const;

    /// Grants a reward; an unknown id grants nothing. A box is drawn and joins the line for the box page,
    /// `continueShowTime` more of it behind, and `boxId` overrides the table's. A Daru Direv package is only handed to
    /// its page, which grants it; bought elsewhere, it is held for the next visit there, and the player is told. Either
    /// is saved by the end of the frame, with whatever the caller changes after it.
    void OnSendReward(const std::string& rewardId, const std::string& boxId = {}, int continueShowTime = 0);

    /// For the package page, which opens the boxes itself: grants all the rest, the cards of named managers included.
    void OnSendRewardWithoutBox(const std::string& rewardId);
    /// Raised with the id once that is done, or once a Daru Direv package is held.
    Channel<std::string> packageGranted;

    /// Opens the box page if any box of the map is still shut, as one may be from the last run.
    void ShowWaitingBoxes() const;
    /// Until the release, boxes join the line without asking for their page: for a grant that is saved just before the
    /// scenes that the page would open over are replaced. The release opens the page for any box in the line.
    void HoldBoxPage() { isBoxPageHeld = true; }
    void ReleaseBoxPage();
    /// The same for the boxes of packages and milestones, which have a page of their own.
    void ShowPackageBoxes();
    /// In Daru Direv, opens the page of the packages held for it.
    void ShowHeldPackages() const;

    /// Flies icons of a reward type from a canvas point to their counter. A type that has no counter shows nothing.
    void OnShowRewardEffect(std::string_view rewardType, Vec3 position, int effectCount = kUsualEffectCount) const;

    static bool GetIfWestWorldPackage(std::string_view rewardId);

private:
    void Grant(const std::string& type, double amount);
    void SendManagerDraw(const std::string& group, int count);
    void SendBox(const std::string& boxId, int continueShowTime);

    Engine& engine;
    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    const IncomeSo& incomeSo;
    BoxRewardSo& boxRewardSo;
    PassSystemManager& pass;
    Raised channels;
    bool isBoxPageHeld = false;
};

/// Packages and milestones are granted by the same rules.
using PackageRewardSendSo = RewardSendSo;

}  // namespace merrodale
