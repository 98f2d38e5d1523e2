#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

class FestivalOrderSo;
class FestivalSo;
class ManagerContentItem;
class ManagerSo;
class Toggle;

/// The page of the finished site, in three tabs: the orders, the blueprints and the workshop's managers.
class Festival : public Component {
public:
    struct Tab {
        Toggle* toggle = nullptr;
        Node* redPoint = nullptr;
        Node* content = nullptr;
    };

    Festival(const FestivalSo& festivalSo, const FestivalOrderSo& festivalOrderSo, const ManagerSo& managerSo)
        : festivalSo(festivalSo), festivalOrderSo(festivalOrderSo), managerSo(managerSo) {}

    void OnCreate() override;
    void OnEnable() override { OnInterval(); }
    /// Shows the content of the tab that is on.
    void OnRefresh();
    /// Brings the tabs' red dots up to date.
    void OnInterval();
    void RefreshManagerCards();

    Tab orders;
    Tab blueprints;
    Tab managers;
    std::vector<ManagerContentItem*> managerCards;

private:
    const FestivalSo& festivalSo;
    const FestivalOrderSo& festivalOrderSo;
    const ManagerSo& managerSo;
};

}  // namespace merrodale
