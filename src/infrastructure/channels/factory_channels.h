/*
 * Names the channels that carry a machine type, an order state or a shared guest object.
 */
#pragma once

#include <memory>

#include "engine/core/channel.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

struct NormalGuestObject;

using MachineTypeSE = Channel<MACHINE_TYPE>;
using OrderStateChangeSE = Channel<ORDER_STATE>;
using NormalGuestStateChangeSE = Channel<std::shared_ptr<NormalGuestObject>>;

}  // namespace merrodale
