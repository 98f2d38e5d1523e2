#pragma once

#include <string>

#include "engine/widgets/graphic.h"

namespace merrodale {

/// A sprite (see SpriteLibrary). Unless its widget has a size, it asks for the sprite's own.
class Image : public Graphic {
public:
    enum class Mode {
        kFit,  // as large as fits, keeping its shape
        kStretch,
        kSliced,  // keeps `border` units at each edge unstretched
        kTiled,
    };
    enum class Fill { kHorizontal, kVertical, kRadial };

    Image() = default;
    explicit Image(std::string sprite) : sprite(std::move(sprite)) {}

    /// An unknown name is logged as an error at once. An empty one shows nothing.
    void SetSprite(std::string name);
    const std::string& Sprite() const { return sprite; }
    void SetNativeSize();

    float NaturalWidth() const override;
    float HeightAt(float width) const override;
    void Paint(Painter& painter, Vec2 size) const override;

    Mode mode = Mode::kFit;
    Fill fill = Fill::kHorizontal;
    float fillAmount = 1;
    float border = 0;
    Vec2 tileOffset{0};  // in repeats
    bool grey = false;

    void OnCreate() override { SetSprite(sprite); }

private:
    Vec2 NativeSize() const;

    std::string sprite;
};

}  // namespace merrodale
