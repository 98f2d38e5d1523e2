/*
 * One running index pairs the children with the machines, so the tills must keep this order.
 * Initialize hides tills as well as showing them.
 */
#include "factory/props/counter.h"

#include "factory/machines/machine_data.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

void Counter::Initialize() {
    int index = 0;
    for (const MACHINE_TYPE first : {MACHINE_TYPE::BAGGING_1, MACHINE_TYPE::BOTTLING_1, MACHINE_TYPE::CIGARETTE_1}) {
        GetNode().Child(index++).SetActive(storage.MachineData->At(first).IsBuilt);
    }
}

}  // namespace merrodale
