/*
 * Declares a card that stays with one blueprint type for its whole life and is redrawn in full
 * whenever it is enabled or refreshed. Its widget pointers must be bound before that, as OnRefresh
 * uses them unchecked.
 */
#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"
#include "modes/festival/festival_types.h"

namespace merrodale {

class FestivalOrderSo;
class FestivalSo;
class Image;
class Text;

namespace kit {
class StarRating;
}

/// The card of one blueprint: what its orders would ask and pay today, or why it is locked, and the way to its clips.
class FestivalContentBluePrintItem : public Component {
public:
    FestivalContentBluePrintItem(FestivalSo& festivalSo, const FestivalOrderSo& festivalOrderSo, UIShowSE& uiShowSE,
                                 FESTIVAL_ORDER_TYPE type)
        : festivalSo(festivalSo), festivalOrderSo(festivalOrderSo), uiShowSE(uiShowSE), type(type) {}

    void OnEnable() override { OnRefresh(); }
    void OnRefresh();
    // Const for the card only: the chosen type is written to the shared FestivalSo.
    void ShowClip() const;
    void UnLock() const;

    Image* imageIcon = nullptr;
    kit::StarRating* starObj = nullptr;
    Node* objLevel = nullptr;
    Text* textLevel = nullptr;
    Node* objMain = nullptr;
    Text* textRequiredWeedProduct = nullptr;
    Text* textRequiredWeedCake = nullptr;
    Text* textRequiredWeedWine = nullptr;
    Text* textRequiredBuildTime = nullptr;
    Text* textRewardBuildCard = nullptr;
    Text* textRewardEmpirical = nullptr;
    Node* objFreeChest = nullptr;
    // Hidden when the blueprint is unlocked and also while UnLockBtn is offered.
    Node* objLocked = nullptr;
    Text* textLockedDesc = nullptr;
    Node* clipBtn = nullptr;
    Text* textClipBtnTip = nullptr;
    Node* UnLockBtn = nullptr;
    // Lit whenever the clips can be compounded, for a first unlock as well as for a higher level.
    Node* ObjRedPoint = nullptr;

private:
    void ShowTerms();

    FestivalSo& festivalSo;
    const FestivalOrderSo& festivalOrderSo;
    UIShowSE& uiShowSE;
    FESTIVAL_ORDER_TYPE type;
};

}  // namespace merrodale
