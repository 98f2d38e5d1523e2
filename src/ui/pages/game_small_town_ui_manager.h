#pragma once

#include "ui/pages/page_stack.h"

namespace merrodale {

class OfflineSo;
struct GameUIManagerSo;

/// The page stack of the small town. It opens the town's menu, and any offline earnings, as soon as it starts.
class GameSmallTownUIManager : public PageStack {
public:
    GameSmallTownUIManager(Wiring wiring, GameUIManagerSo& gameUIManagerSo, OfflineSo& offlineSo)
        : PageStack(std::move(wiring)), gameUIManagerSo(gameUIManagerSo), offlineSo(offlineSo) {}

    void OnCreate() override;
    void OnStart() override;

private:
    GameUIManagerSo& gameUIManagerSo;
    OfflineSo& offlineSo;
};

}  // namespace merrodale
