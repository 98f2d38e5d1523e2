#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commerce/rewards/box_table.h"
#include "commerce/rewards/random_data.h"
#include "engine/core/channel.h"
#include "infrastructure/enums/manager_types.h"
#include "infrastructure/enums/town_types.h"
#include "modes/festival/festival_types.h"

namespace merrodale {

class FestivalSo;
class GlobalDataManager;
class IncomeSo;
class ManagerSo;
class Random;
struct WaitingBox;

struct ManagerCards {
    MANAGER_TYPE type;
    int count;
    bool added;  // false: the manager is at the last level, and has no use for them
};

/// Coins, diamonds or hire cards, by reward type.
struct PlainReward {
    std::string type;
    double amount;
};

struct AdministratorCards {
    SMALL_TOWN_ADMINISTRATOR_TYPE type;
    int count;
};

struct BlueprintClips {
    FESTIVAL_ORDER_TYPE type;
    int slot;
    int count;
};

using BoxItem = std::variant<ManagerCards, PlainReward, AdministratorCards, BlueprintClips>;

/// A box whose lid is off. The items of a small-town box are all drawn and granted by then; any other item is drawn and
/// granted as it is taken out.
struct OpenBox {
    const BoxObject* kind = nullptr;
    std::vector<RandomData> drawn;
    int itemCount = 0;
    int currentRewardCount = 0;

    int ItemsLeft() const { return itemCount - currentRewardCount; }
};

/// What comes out of boxes, and the line of boxes that wait to be opened. No draw can fail: a manager at the last level
/// is paid for in diamonds, and a small-town box with little to give is topped up with small-town coins.
class BoxRewardSo {
public:
    BoxRewardSo(const AssetLibrary& assets, GlobalDataManager& globalData, const IncomeSo& incomeSo,
                const ManagerSo& managerSo, FestivalSo& festivalSo, Random& random, Channel<>& balanceUpdatedSE);

    /// An id that is no box opens empty.
    OpenBox Open(std::string_view boxId);
    BoxItem TakeItem(OpenBox& box);
    /// Pays what an emptied box owes in small-town coins, and returns it.
    double TopUp(const OpenBox& box);

    /// Draws one manager of a group, such as "sale_manager", and a count of cards for it.
    ManagerCards CreateAndSendManagerReward(int minRandomCount, int maxRandomCount, std::string_view group);
    /// The diamonds, if there are any; otherwise hire cards or seconds of income, with equal chances.
    PlainReward CreateAndSendReward(int coinTimeSeconds, int minHireCard, int maxHireCard, double diamondCount);
    /// Two or three cards in all, of the administrators of open buildings.
    std::vector<RandomData> CreateAndSendAdministratorReward();

    /// Gives a manager the cards, unless it is at the last level.
    ManagerCards SendManagerCards(MANAGER_TYPE type, int count);
    /// The diamonds that the player gets for cards that were not added.
    static double Compensation(const ManagerCards& cards);

    const BoxTable table;

    /// Granted and not yet opened, oldest first. The box page takes them from here, and the save keeps them.
    std::vector<WaitingBox>& WaitingBoxes() const;

private:
    std::vector<MANAGER_TYPE> Candidates(std::string_view group) const;
    BoxItem DrawCards(const BoxObject& kind, BoxObject::Range range);

    GlobalDataManager& globalData;
    const IncomeSo& incomeSo;
    const ManagerSo& managerSo;
    FestivalSo& festivalSo;
    Random& random;
    Channel<>& balanceUpdatedSE;
};

}  // namespace merrodale
