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
    Festival(const FestivalSo& festivalSo, const FestivalOrderSo& festivalOrderSo, const ManagerSo& managerSo)
        : festivalSo(festivalSo), festivalOrderSo(festivalOrderSo), managerSo(managerSo) {}

    void OnCreate() override;
    void OnEnable() override { OnInterval(); }
    /// Shows the content of the tab that is on.
    void OnRefresh();
    /// Brings the tabs' red dots up to date.
    void OnInterval();
    void RefreshManagerCards();

    Toggle* toggleTabFestivalOrder = nullptr;
    Toggle* toggleTabFestivalPuzzle = nullptr;
    Toggle* toggleTabFestivalManager = nullptr;
    Node* contentFestivalOrder = nullptr;
    Node* contentFestivalPuzzle = nullptr;
    Node* contentFestivalManager = nullptr;
    Node* redPointOrder = nullptr;
    Node* redPointClip = nullptr;
    Node* redPointManager = nullptr;
    std::vector<ManagerContentItem*> managerContents;

private:
    const FestivalSo& festivalSo;
    const FestivalOrderSo& festivalOrderSo;
    const ManagerSo& managerSo;
};

}  // namespace merrodale
