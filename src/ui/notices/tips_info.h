#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

class Text;
struct ShowTipsSEArg;

/// A bubble of text beside what the player tapped: below it in the upper half of the screen, above it in the lower,
/// and never past the sides. It stays until the next tap.
class TipsInfo : public Component {
public:
    static constexpr float TIPS_MAX_WIDTH = 800;

    void SetTips(const ShowTipsSEArg& tips) const;
    void OnClose() const;

    /// Catches the closing tap; the bubble is inside it.
    Node* infoBG = nullptr;
    Node* infoRoot = nullptr;
    Text* content = nullptr;

private:
    void SetPivot(Vec2 point) const;
};

}  // namespace merrodale
