#pragma once

#include "engine/core/channel.h"
#include "engine/scene/component.h"

namespace merrodale {

class SmallTownAdministratorSo;
class SmallTownSo;

/// The town's heads-up page: the ways to its pages, their red dots, and the way home.
class SmallTownMenu : public Component {
public:
    SmallTownMenu(const SmallTownSo& smallTownSo, const SmallTownAdministratorSo& managerSo, Channel<>& backToWorldSE)
        : smallTownSo(smallTownSo), managerSo(managerSo), backToWorldSE(backToWorldSE) {}

    void OnEnable() override { CheckRedPoints(); }
    void CheckRedPoints() const;
    void BackToWorld() const { backToWorldSE.Raise(); }

    Node* objManagerRedPoint = nullptr;
    Node* objArchitectureRedPoint = nullptr;

private:
    const SmallTownSo& smallTownSo;
    const SmallTownAdministratorSo& managerSo;
    Channel<>& backToWorldSE;
};

}  // namespace merrodale
