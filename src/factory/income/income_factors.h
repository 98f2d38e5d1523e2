#pragma once

namespace merrodale {

class GlobalConfigDataManager;
class GlobalDataManager;

/// The multipliers that machines and field workers share. They are kept apart because each formula multiplies them in
/// its own order, which shows in the last digit.
struct IncomeFactors {
    IncomeFactors(const GlobalDataManager& globalData, const GlobalConfigDataManager& config);

    double research;
    double rebuild;
    double moneyUp;
};

}  // namespace merrodale
