/*
 * Works out which cards a level-up lacks and prices them in diamonds: one for each hire card, and
 * an amount set by the tag for each summon card.
 */
#include "progression/managers/staff_progress.h"

#include <algorithm>

#include "infrastructure/common_type/manager_tables.h"

namespace merrodale {

// Members are initialised in the order of their declaration, so diamonds must stay declared after
// the three it reads. Holding 4 of 10 summon cards and 150 of 100 hire cards gives 6 and 0: a
// surplus of one kind never lowers the price of the other.
StaffShortfall::StaffShortfall(const StaffProgress& progress, double hireCardBalance)
    : tag(progress.tag),
      summonCards(std::max<std::int64_t>(progress.summonCardCost - progress.summonCards, 0)),
      hireCards(std::max(static_cast<double>(progress.hireCardCost) - hireCardBalance, 0.0)),
      diamonds(hireCards + static_cast<double>(summonCards * CommonType::MANAGER_TAG_PER_SUMMON_CARD_COST(tag))) {}

}  // namespace merrodale
