#pragma once

#include <cstdint>

#include "engine/core/channel.h"
#include "engine/scene/component.h"

namespace merrodale {

class StorageDataSo;
struct AdSpotDataSo;
struct BaseAdSpotData;
struct DebugBuild;

/// The button of an advert spot, which pauses for a random time and then shows for a fixed one, or until it is tapped.
class MenuAdSpot : public Component {
public:
    MenuAdSpot(StorageDataSo& storage, const AdSpotDataSo& timings, const DebugBuild& debugBuild)
        : storage(storage), timings(timings), debugBuild(debugBuild) {}

    /// Advances the saved timer, and shows or hides the button.
    virtual void OnInterval(std::int64_t now);
    void OnClick();

protected:
    virtual BaseAdSpotData& Spot() const = 0;

    StorageDataSo& storage;

private:
    const AdSpotDataSo& timings;
    const DebugBuild& debugBuild;
};

/// The shopping bus's spot.
class MenuShoppingBus : public MenuAdSpot {
public:
    using MenuAdSpot::MenuAdSpot;

private:
    BaseAdSpotData& Spot() const override;
};

/// The investor's spot, which also sends the investor in when it shows and away when it hides.
class MenuAdVipInvestor : public MenuAdSpot {
public:
    MenuAdVipInvestor(StorageDataSo& storage, const AdSpotDataSo& timings, const DebugBuild& debugBuild,
                      Channel<>& vipInvestorSe)
        : MenuAdSpot(storage, timings, debugBuild), vipInvestorSe(vipInvestorSe) {}

    void OnInterval(std::int64_t now) override;

private:
    BaseAdSpotData& Spot() const override;
    void OnShow();
    void OnHide();
    void Weights();

    Channel<>& vipInvestorSe;
    bool executedShow = false;
    bool onLoaded = true;  // until the first tick
};

}  // namespace merrodale
