#pragma once

#include "infrastructure/save/storage_data_so.h"
#include "progression/boosts/money_up_so.h"

namespace merrodale {

/// The town's own double-income boost: the factory's rules over a record of its own.
class SmallTownExperienceUpSo : public MoneyUpSo {
public:
    using MoneyUpSo::MoneyUpSo;

    MoneyUpData& Data() const override { return *storage.SmallTownExperienceUpData; }
};

}  // namespace merrodale
