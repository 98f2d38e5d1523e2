#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merrodale {

class Node;
class Text;

/// The screen that covers a move to or from the small town or Daru Direv: it names the destination, with moving dots.
class SmallTownLoading : public Component {
public:
    explicit SmallTownLoading(bool isWestWorld) : isWestWorld(isWestWorld) {}

    /// Shows the screen; `isEnterOther` is false on the way home.
    void Begin(bool isEnterOther);
    void OnUpdate(float deltaTime) override;

    Text* tip = nullptr;
    /// The destination's picture, and the factory's for the way home.
    Node* awayPicture = nullptr;
    Node* homePicture = nullptr;

private:
    void ShowNextText();

    bool isWestWorld;
    std::string defaultStr;
    float timer = 0;
    int index = 0;
};

}  // namespace merrodale
