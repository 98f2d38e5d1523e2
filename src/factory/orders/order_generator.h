#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace merrodale {

class GlobalConfigDataManager;
class GlobalDataManager;
class IncomeSo;
class Random;
class StorageDataSo;
struct BigOrderObject;
struct OrderObject;
struct SceneState;

/// Makes up new orders for OrderStateSo. Offers are sized from the stock that is waiting and paid from the factory's
/// income, so they stay worth taking at any stage of the game.
class OrderGenerator {
public:
    /// Portrait 0 is the VIP's.
    static constexpr int kPortraitCount = 12;

    OrderGenerator(StorageDataSo& storage, GlobalConfigDataManager& config, GlobalDataManager& globalData,
                   const SceneState& sceneState, IncomeSo& incomeSo, Random& random);

    /// Three offers from three customers. The first drawn may be a VIP's; the second may be the festival's, and then
    /// heads the list.
    std::vector<std::shared_ptr<OrderObject>> MakeOffers();
    BigOrderObject MakeBigOrder();

private:
    enum FestivalReward { kNoFestivalReward = -1, kCake = 0, kLiquor = 1 };
    using Sizes = std::array<int, 3>;

    Sizes DrawSizes(bool isFestival);
    int DrawProduct(std::optional<int>& firstProduct);
    FestivalReward GetCarnivalRewardIsCake();
    int DrawFestivalPay(FestivalReward reward, int count);
    void SetCoinsAndHireCards(OrderObject& offer);
    int BigOrderNeed();

    StorageDataSo& storage;
    GlobalConfigDataManager& config;
    GlobalDataManager& globalData;
    const SceneState& sceneState;
    IncomeSo& incomeSo;
    Random& random;
};

}  // namespace merrodale
