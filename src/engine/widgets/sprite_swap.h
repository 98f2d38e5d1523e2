#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace merrodale {

/// Lets the images at and beneath its node show other sprites than those they are given. Only the nearest one counts,
/// so one without a rule shields its subtree. The rule must leave its own answers as they are.
class SpriteSwap : public Component {
public:
    using Rule = std::function<std::string(const std::string& sprite)>;

    explicit SpriteSwap(Rule rule = {}) : rule(std::move(rule)) {}

    std::string Apply(const std::string& sprite) const { return rule ? rule(sprite) : sprite; }

private:
    Rule rule;
};

}  // namespace merrodale
