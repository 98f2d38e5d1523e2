#pragma once

#include <array>
#include <memory>
#include <utility>

#include "engine/scene/component.h"

namespace merrodale {

class Slider;
class Text;
struct FestivalContentOrderObject;

/// The bar of an accepted order. Behind its fill, a paler one shows how far the running or the next step will go.
class FestivalContentOrderItemProgress : public Component {
public:
    /// Where the bar stands at the end of each stage.
    static constexpr std::array ProgressByStage{0.3f, 0.6f, 0.9f, 1.0f};

    void Initialize(std::shared_ptr<const FestivalContentOrderObject> order) {
        festivalContentOrderObject = std::move(order);
    }
    /// `targetStage` is the last stage of the running or the next step.
    void OnRefresh(int targetStage);
    /// The stock covers no step.
    void SetAsInactive();
    void SetAsCompleted();
    bool InProgress() const;

    Slider* imageProgressBak = nullptr;
    Slider* imageProgress = nullptr;
    Text* textProgress = nullptr;
    Node* objRunning = nullptr;
    Text* textCountDown = nullptr;
    Text* textStage = nullptr;

private:
    std::shared_ptr<const FestivalContentOrderObject> festivalContentOrderObject;
};

}  // namespace merrodale
