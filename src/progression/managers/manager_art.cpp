/*
 * Turns a manager's model and rarity into what the interface draws: sprite names with a model:
 * prefix, and a tone.
 */
#include "progression/managers/manager_art.h"

#include "progression/managers/manager_so.h"

namespace merrodale {

std::string ManagerPortraitSprite(const ManagerSo& managerSo, MANAGER_TYPE type) {
    const std::string figure = ManagerFigureSprite(managerSo, type);
    // Adds one more query parameter: model:a becomes model:a?view=portrait, while model:a?b=1
    // becomes model:a?b=1&view=portrait.
    return figure + (figure.find('?') == std::string::npos ? "?" : "&") + "view=portrait";
}

std::string ManagerFigureSprite(const ManagerSo& managerSo, MANAGER_TYPE type) {
    return "model:" + managerSo.GetModel(type);
}

kit::Tone ToneOf(MANAGER_TAG_TYPE tag) {
    switch (tag) {
        case MANAGER_TAG_TYPE::EPIC: return kit::kPurple;
        case MANAGER_TAG_TYPE::LEGENDARY: return kit::kGold;
        case MANAGER_TAG_TYPE::RARE_2: return kit::kTeal;
        default: return kit::kBlue;
    }
}

}  // namespace merrodale
