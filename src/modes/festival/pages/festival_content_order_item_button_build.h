#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class Button;
class Text;
struct FestivalMaterials;

/// The button that starts an order's next build step, under that step's price. It is grey while the stock is short.
class FestivalContentOrderItemButtonBuild : public Component {
public:
    void Initialize(const FestivalMaterials& price, const FestivalMaterials& stock, int weedProductIcon);
    bool IsInactive() const { return isShort; }

    Text* textPrice = nullptr;
    Button* button = nullptr;

private:
    bool isShort = false;
};

}  // namespace merrodale
