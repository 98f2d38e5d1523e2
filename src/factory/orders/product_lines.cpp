/*
 * The cigarette machine is tested first, so it decides the answer even where no bottling machine
 * stands.
 */
#include "factory/orders/product_lines.h"

#include "factory/machines/machine_data.h"

namespace merrodale {

int NewestProduct(const MachineData& machines) {
    if (machines.At(MACHINE_TYPE::CIGARETTE_1).IsBuilt) return 2;
    return machines.At(MACHINE_TYPE::BOTTLING_1).IsBuilt ? 1 : 0;
}

}  // namespace merrodale
