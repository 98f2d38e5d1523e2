#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color_grade.h"
#include "engine/scene/component.h"

namespace merrodale {

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where it meets the level plane at that height, if it does.
    std::optional<Vec3> AtHeight(float height) const;

    Vec3 origin{0};
    Vec3 direction = kForward;
};

/// Looks along its node's +z and fills the viewport. Screen points are pixels from the top left. The view from the
/// +x +z side, 35 degrees round and 44 down, is the rotation (44, 215, 0).
class Camera : public Component {
public:
    /// The live cameras, in the order that they are drawn.
    static std::vector<Camera*> AllLive(Engine& engine);
    /// The topmost live camera that sees the layer, or null.
    static Camera* Seeing(Engine& engine, int layer);

    void OnEnable() override;
    void OnDisable() override;

    bool Sees(int layer) const { return (layerMask >> layer & 1) != 0; }
    Mat4 View() const;
    Mat4 Projection() const;
    /// The screen's right and up, in the world.
    Vec3 Right() const;
    Vec3 Up() const;

    Vec2 WorldToScreen(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 screenPoint) const;

    bool orthographic = true;
    /// Half of the height that an orthographic camera sees.
    float orthographicSize = 19;
    /// A perspective camera's, from top to bottom.
    float fieldOfView = 40;
    float nearDistance = 0.3f;
    float farDistance = 400;
    std::uint32_t layerMask = ~0u;
    /// A camera of greater depth is drawn over one of less.
    int depth = 0;
    /// Without one, it draws over what lower cameras have drawn.
    std::optional<Color> background = Color::Hex(0x87CF4D);
    ColorGrade grade;
};

}  // namespace merrodale
