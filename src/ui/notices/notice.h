#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merrodale {

class DialogShow;
class Text;

/// A dialog with one text and a button, outside the page stack. A new notice replaces the one that is showing.
class Notice : public Component {
public:
    void OnShow(const std::string& content) const;

    DialogShow* dialogShow = nullptr;
    Text* textContent = nullptr;
};

}  // namespace merrodale
