#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

class Text;

/// A banner that fades in, stays a moment and fades out. A new one replaces the one that is showing.
class Toast : public Component {
public:
    void OnShow(const std::string& content);

    Node* banner = nullptr;
    Text* textToast = nullptr;

private:
    Tween sequence;
};

}  // namespace merrodale
