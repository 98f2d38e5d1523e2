#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/geometry.h"
#include "progression/tutorial/guide_cue.h"

namespace merrodale {

class TapBlocker;

/// Keeps an overlay's hole and hand on their target wherever that moves, and the guide out of their way. It never
/// traps the player: when the target is missing, a tap anywhere answers the step, and a step that waits for the game
/// can be skipped after a while.
class GuidePointer : public Component {
public:
    /// Targets' paths start from `scene`.
    GuidePointer(const Node& scene, GuideTarget target, GuideAnswer answer)
        : scene(scene), target(std::move(target)), answer(answer) {}

    void OnEnable() override;
    void OnLateUpdate(float deltaTime) override;

    TapBlocker* blocker = nullptr;
    Node* hole = nullptr;
    Node* hand = nullptr;
    Node* speaker = nullptr;
    Node* tapAnywhere = nullptr;
    Node* tapAnywhereHint = nullptr;
    Node* skip = nullptr;

private:
    /// In canvas units from the screen's top left corner.
    std::optional<Rect> Locate();
    std::optional<Rect> LocateControl();
    std::optional<Rect> LocatePlace() const;
    void PointAt(const Rect& rect);

    const Node& scene;
    GuideTarget target;
    GuideAnswer answer;
    Handle<Node> control;
    float shownFor = 0;
    float missingFor = 0;
};

}  // namespace merrodale
