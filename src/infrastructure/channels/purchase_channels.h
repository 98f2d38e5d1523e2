#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/channel.h"
#include "engine/core/task.h"

namespace merrodale {

/// A request to buy the product `Value` in the store. `Tsc` is completed with whether it was paid for.
struct TscStringSEArg {
    std::string Value;
    Answer<bool> Tsc = {};
};
using TscStringSE = Channel<TscStringSEArg>;

/// A request to restore the listed products, if the store has a receipt for them.
struct RestoreProductSEArg {
    std::vector<std::string> ProductIDs;
    std::function<void(bool)> OnCompleted = {};
};
using RestoreProductSE = Channel<RestoreProductSEArg>;

/// Carries the id of a product that has just been bought and granted.
using ShopBuySuccessSE = Channel<std::string>;

}  // namespace merrodale
