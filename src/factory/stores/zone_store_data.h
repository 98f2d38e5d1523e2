#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"
#include "infrastructure/save/base_amount.h"

namespace merrodale {

class Archive;

/// What one store holds. Nothing here raises a channel: whoever moves goods says so afterwards.
struct ZoneStoreStateObject {
    /// The store takes part in the chain. A machine's two stores do so only once the machine is built.
    bool isUsed = true;
    /// A vehicle is on its way to load here, or is loading.
    bool IsLocked = false;
    std::int64_t MaxCapacity = 0;
    /// Whole units; its MaxAmount follows MaxCapacity.
    BaseAmount CurrentCapacity;
    /// Units promised by vehicles on their way to unload here.
    int preOccupy = 0;
    /// Units riding the belt that ends here. They land as the store is set up again, so that a quit loses none.
    int onBelt = 0;

    ZoneStoreStateObject() = default;
    explicit ZoneStoreStateObject(std::int64_t capacity);

    double Capacity() const { return CurrentCapacity.Amount; }
    bool IsEmpty() const { return Capacity() == 0; }
    bool IsFull() const { return Capacity() >= static_cast<double>(MaxCapacity); }
    bool IsOccupyFull() const { return Capacity() + preOccupy >= static_cast<double>(MaxCapacity); }

    /// These move one unit, and say whether they could.
    bool CanDecrAmount() const { return CurrentCapacity.CanDecrAmount(1); }
    bool TryDecrAmount() { return CurrentCapacity.TryDecrAmount(1); }
    bool TryIncrAmount();

    /// Adds as many of the units as fit.
    void IncrAmount(int count = 1) { CurrentCapacity.IncrAmount(count); }
    void SetEmpty() { CurrentCapacity.Reset(0); }
    /// A store made smaller than its contents keeps them, and counts as full.
    void ResetMaxCapacity(std::int64_t capacity);

    void Occupy(int count) { preOccupy += count; }
    /// A count of 0 releases every promise.
    void ClearOccupy(int count);

    void SetAsLocked() { IsLocked = true; }
    void SetAsUnlocked() { IsLocked = false; }
    void SetUsed(bool used) { isUsed = used; }
    bool IsUsed() const { return isUsed; }

    void Serialize(Archive& archive);
};

/// The saved stores of one map: always all 43.
struct ZoneStoreData {
    using States = OrderedMap<ZONE_STORE_TYPE, std::shared_ptr<ZoneStoreStateObject>>;

    States ZoneWeedStoreStates = createZoneStoreStates();

    static States createZoneStoreStates();

    ZoneStoreStateObject& At(ZONE_STORE_TYPE type) const { return *ZoneWeedStoreStates.At(type); }

    /// Starts every store over. The workshop keeps its size, which belongs to the festival.
    void Reset();

    void Serialize(Archive& archive);
};

}  // namespace merrodale
