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
struct BoxPrize;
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

/// What comes out of boxes, and the line of boxes that wait to be opened. A box is drawn whole when it is granted, for
/// the map that it is granted on; a town box pays everything then, and any other box pays each item as it is taken
/// out. No draw can fail: a manager at the last level is paid for in diamonds, and a small-town box with little to
/// give is topped up with small-town coins.
class BoxRewardSo {
public:
    BoxRewardSo(const AssetLibrary& assets, GlobalDataManager& globalData, const IncomeSo& incomeSo,
                const ManagerSo& managerSo, FestivalSo& festivalSo, Random& random, Channel<>& balanceUpdatedSE);

    /// A box of that id, drawn for the map that is played. An id that is no box holds nothing.
    WaitingBox Draw(std::string_view boxId);
    /// Shows the next item of a box and pays it, unless the box paid everything when it was drawn.
    BoxItem TakeItem(WaitingBox& box);

    /// The first box of the map that is played for the box page, or for the package's box page, with what an older
    /// file left undrawn drawn now; null when there is none.
    WaitingBox* NextBox(bool isPackage);
    /// Takes that box off the line.
    void RemoveNextBox(bool isPackage);
    /// Draws the boxes left in PackageBoxIds into the line, in the order in which their page opens them. False when
    /// there were none.
    bool QueuePackageBoxes();

    /// Draws one manager of a group, such as "sale_manager", and a count of cards for it, and gives them.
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
    BoxPrize DrawCards(const BoxObject& kind, BoxObject::Range range);
    BoxPrize DrawPlain(int coinTimeSeconds, int minHireCard, int maxHireCard, double diamondCount);
    void DrawTownBox(const BoxObject& kind, WaitingBox& box);
    BoxItem Pay(const BoxPrize& prize);
    /// An index into WaitingBoxes, or -1.
    int FindNextBox(bool isPackage) const;

    GlobalDataManager& globalData;
    const IncomeSo& incomeSo;
    const ManagerSo& managerSo;
    FestivalSo& festivalSo;
    Random& random;
    Channel<>& balanceUpdatedSE;
};

}  // namespace merrodale
