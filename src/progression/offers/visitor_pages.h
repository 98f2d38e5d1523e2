#pragma once

// The pages of the two advert spots, which bring visitors to the factory.

#include <string>

#include "engine/scene/component.h"
#include "infrastructure/channels/camera_channels.h"
#include "progression/offers/vip_investor_data.h"

namespace merrodale {

class ButtonAdTicket;
class GlobalConfigDataManager;
class GuideSo;
class RewardSendSo;
class StorageDataSo;
class Text;

/// The investor's offer of coins or diamonds for an advert.
class VipInvestor : public Component {
public:
    VipInvestor(StorageDataSo& storage, const GlobalConfigDataManager& config, RewardSendSo& rewardSendSo,
                GuideSo& guideSo, Channel<>& vipInvestorSe)
        : storage(storage),
          config(config),
          rewardSendSo(rewardSendSo),
          guideSo(guideSo),
          vipInvestorSe(vipInvestorSe) {}

    void OnEnable() override;
    void OnClickObtain();
    /// Sends the investor away; it does not close the page.
    void OnClickRefuse() { SendAway(VIP_INVESTOR_STATUS::REFUSE_LEVEL); }

    Node* objCoinInvestor = nullptr;
    Node* objDiamondInvestor = nullptr;
    Text* textInvestCount = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;

private:
    void SendAway(VIP_INVESTOR_STATUS mood);

    StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    RewardSendSo& rewardSendSo;
    GuideSo& guideSo;
    Channel<>& vipInvestorSe;
    std::string vipAd;  // the reward on offer
    std::string rewardType;
};

/// The offer of a bus full of guests for an advert. Neither answer closes the page.
class ShoppingBus : public Component {
public:
    ShoppingBus(StorageDataSo& storage, const GlobalConfigDataManager& config, CameraViewChangeSE& cameraViewChangeSe)
        : storage(storage), config(config), cameraViewChangeSe(cameraViewChangeSe) {}

    void OnEnable() override;
    void OnClickObtain();
    void OnClickRefuse();

    Text* textGuestCount = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;

private:
    StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    CameraViewChangeSE& cameraViewChangeSe;
};

}  // namespace merrodale
