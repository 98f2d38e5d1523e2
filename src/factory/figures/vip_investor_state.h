#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "progression/offers/vip_investor_data.h"

namespace merrodale {

class ClickTrigger;
class StorageDataSo;
class ZoneRoleEmoji;

/// The investor who walks up with an offer, waits for the answer and walks back, pleased or cross. It only acts out the
/// state that the offer saves, and writes back the two moments that it decides: its arrival and its being gone.
class VipInvestorState : public Component {
public:
    struct Investor {
        Node* figure = nullptr;
        /// Draws the eye while the investor waits.
        Node* effect = nullptr;
        ZoneRoleEmoji* mood = nullptr;
        ClickTrigger* clickTrigger = nullptr;
    };

    /// The children of `pathTrans` lead from where the investor turns up to where it waits.
    VipInvestorState(StorageDataSo& storage, Node& pathTrans, Investor objVipInvestorCoin,
                     Investor objVipInvestorDiamond);

    /// Takes up the saved state; call it whenever that has changed.
    void Initialize();

    void OnCreate() override { HideAll(); }
    void OnUpdate(float deltaTime) override;

    float moveSpeed = 5;
    /// The paces of its clips.
    float walkSpeed = 1.6f;
    float angrySpeed = 2;
    float speechSpeed = 1;

private:
    void HideAll();
    void SetVipInvestor(VIP_INVESTOR_TYPE type);
    void SetInvestorComming(float deltaTime);
    void SetInvestorLevel(float deltaTime);
    bool WalkToPoint(float deltaTime);
    void SetState(VIP_INVESTOR_STATUS state);
    void PlayAnim();
    void PlayAnim(std::string_view name, float speed);

    StorageDataSo& storage;
    Node& pathTrans;
    Investor objVipInvestorCoin;
    Investor objVipInvestorDiamond;
    /// Null until an offer has been shown in this scene.
    Investor* objSelectVipInvestor = nullptr;
    std::shared_ptr<VipInvestorData> vipInvestorData;
    VIP_INVESTOR_STATUS currentVipInvestorState = VIP_INVESTOR_STATUS::NONE;
    int vipInvestorPathTransIndex = 0;
    std::string_view lastAnimName;
};

}  // namespace merrodale
