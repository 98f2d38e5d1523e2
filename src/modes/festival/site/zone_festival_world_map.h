#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "modes/festival/festival_types.h"

namespace merrodale {

class FestivalOrderSo;
class FestivalStageSo;
class Image;
class Text;
class TweenMove;

/// The scenery of the festival: the building site with its sign, then the finished grounds with the carpet and the
/// themed piece of the latest order. A piece that cannot be loaded is left out, and tried again at the next refresh.
class ZoneFestivalWorldMap : public Component {
public:
    static constexpr int kStepCount = 5;

    ZoneFestivalWorldMap(FestivalOrderSo& festivalOrderSo, const FestivalStageSo& festivalStageSo)
        : festivalOrderSo(festivalOrderSo), festivalStageSo(festivalStageSo) {}

    /// The step that the scenery shows for an order's progress.
    static int GetProcessIndex(float progress);
    /// The template of a kind's piece, whose children are its steps.
    static std::string PieceKey(FESTIVAL_ORDER_TYPE type);

    void Interval();

    /// The first four add up as the site is built, and the last replaces them.
    std::vector<Node*> stageObject;
    Node* buildObject = nullptr;
    TweenMove* buildMove = nullptr;
    Image* buildImage = nullptr;
    Text* buildSliderText = nullptr;
    /// Its children are the carpets, by kind.
    Node* carpets = nullptr;
    Node* processParent = nullptr;

private:
    enum class Sign { kShort, kReady, kBuilding, kFinished };
    static constexpr std::array buildTexture{"crate", "hammer", "clock", "check"};
    static constexpr int kNoPiece = -1;

    void FestivalStateChange();
    void RefreshBuildProcess();
    void SetBuildImage(Sign sign);
    void FestivalProcessChange();
    void ShowDefaultCarpet(bool show, int index);
    void ReleaseCurrent();
    Task<> LoadAssets(FESTIVAL_ORDER_TYPE type);

    FestivalOrderSo& festivalOrderSo;
    const FestivalStageSo& festivalStageSo;
    Handle<Node> piece;
    int currentProcessIndex = kNoPiece;
    bool isLoading = false;
};

}  // namespace merrodale
