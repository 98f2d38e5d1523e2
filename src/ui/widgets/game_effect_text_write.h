/*
 * Enabling starts a tween that reveals the text, and disabling kills it.
 */
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

class Text;

/// Types its text out.
class GameEffectTextWrite : public Component {
public:
    explicit GameEffectTextWrite(Text& text) : text(text) {}

    void OnEnable() override;
    void OnDisable() override { typing.Kill(); }

private:
    // Not owned; it must outlive the typing, which writes to it through this reference.
    Text& text;
    Tween typing;
};

}  // namespace merrodale
