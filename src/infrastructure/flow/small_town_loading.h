#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merrodale {

class Text;

/// The screen that covers a move to or from the small town or Daru Direv: it names the destination, with moving dots.
class SmallTownLoading : public Component {
public:
    explicit SmallTownLoading(bool isWestWorld) : isWestWorld(isWestWorld) {}

    /// Shows the screen; `isEnterOther` is false on the way home.
    void Begin(bool isEnterOther);
    void OnUpdate(float deltaTime) override;

    Text* tip = nullptr;

private:
    void ShowNextText();

    bool isWestWorld;
    std::string defaultStr;
    float timer = 0;
    int index = 0;
};

}  // namespace merrodale
