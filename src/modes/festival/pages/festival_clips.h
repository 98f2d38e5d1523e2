/*
 * Declares the clip page as a component with public widget pointers, which the layout binds and
 * OnRefresh then writes to without null checks. Enabling the page redraws it, so binding must be
 * finished by then.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class Button;
class FestivalSo;
class GlobalConfigDataManager;
class Image;
class StorageDataSo;
class Text;
struct FestivalDataBlueprintObject;

namespace kit {
class StarRating;
}

/// The nine clips of FestivalSo::currentFestivalClipType, what its next level brings and costs, and the button that
/// compounds them.
class FestivalClips : public Component {
public:
    // All four arguments are kept as references and must outlive the page.
    FestivalClips(FestivalSo& festivalSo, const StorageDataSo& storage, const GlobalConfigDataManager& config,
                  ShowTipsSE& showTipsSE)
        : festivalSo(festivalSo), storage(storage), config(config), showTipsSE(showTipsSE) {}

    void OnEnable() override { OnRefresh(); }
    void OnRefresh();
    // Const because no field of the page changes; the compounding happens in the referenced
    // FestivalSo.
    void OnBuild() const;
    void ShowFestivalBluePrintTip() const;

    Text* titleText = nullptr;
    Image* festivalImage = nullptr;
    kit::StarRating* starTrans = nullptr;
    Text* textLevel = nullptr;
    /// By slot.
    std::vector<Image*> clipImagesTrans;
    // Runs parallel to clipImagesTrans and clipCounts: ShowClips reads all three at the same
    // index, so each needs kClipSlots entries in slot order.
    std::vector<Node*> clipBadges;
    std::vector<Text*> clipCounts;
    Node* rewardObj = nullptr;
    Text* textRewardCoinEffect = nullptr;
    Text* textRewardBuildEffect = nullptr;
    Text* textRewardExperienceEffect = nullptr;
    // Hidden at the last level, which takes the prices and both buttons inside it away too.
    Node* objNextLevel = nullptr;
    Text* textRebuildHire = nullptr;
    Text* textRebuildBuilds = nullptr;
    // Shown at level 0, with buildBtn taking its place from level 1.
    Button* unlockBtn = nullptr;
    Button* buildBtn = nullptr;
    Node* tipTrans = nullptr;

private:
    void ShowClips();
    /// `next` is null at the last level.
    void ShowEffects(const FestivalDataBlueprintObject& current, const FestivalDataBlueprintObject* next);
    void CheckPrice(const FestivalDataBlueprintObject& row);

    FestivalSo& festivalSo;
    const StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    ShowTipsSE& showTipsSE;
};

}  // namespace merrodale
