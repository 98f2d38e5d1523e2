#pragma once

// The three parts of the battle pass's page. Each reads its numbers from the manager when it refreshes.

#include "engine/scene/component.h"

namespace merrodale {

class PassSystemManager;
class RecyclingList;
class Slider;
class Text;

/// The header: the level, and the seeds gathered towards the next.
class PassSystemRewardProcess : public Component {
public:
    explicit PassSystemRewardProcess(const PassSystemManager& pass) : pass(pass) {}

    void OnEnable() override { OnRefresh(); }
    void OnRefresh();

    Slider* passRewardProcess = nullptr;
    Text* passRewardProcessText = nullptr;
    Text* passRewardLevel = nullptr;

private:
    const PassSystemManager& pass;
};

/// The tab of the day's tasks.
class PassSystemTaskArea : public Component {
public:
    explicit PassSystemTaskArea(const PassSystemManager& pass) : pass(pass) {}

    void OnEnable() override { OnRefresh(); }
    void OnRefresh();
    void RefreshTime();

    RecyclingList* PassTaskSystem = nullptr;
    Text* passTimeText = nullptr;

private:
    const PassSystemManager& pass;
};

/// The tab of the season's levels. It opens at the lowest level that has a reward waiting, or else at the current one.
class PassSystemRewardArea : public Component {
public:
    explicit PassSystemRewardArea(const PassSystemManager& pass) : pass(pass) {}

    void OnEnable() override;
    void OnRefresh();
    void RefreshTime();

    RecyclingList* PassRewardSystem = nullptr;
    Text* passTimeText = nullptr;   // the time left
    Text* passTimeText2 = nullptr;  // the season's first and last day

private:
    int RowOfInterest() const;

    const PassSystemManager& pass;
};

}  // namespace merrodale
