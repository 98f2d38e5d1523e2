#pragma once

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"
#include "infrastructure/scene_singleton.h"
#include "ui/widgets/common_tag.h"

namespace merrodale {

/// The parent of the world scene's floor marks: the machines' pads and the stores' trays. It puts a tap on a pad on the
/// event bus. It goes with the world scene, so during a town visit the machines and stores run on without it.
class WorldMachineAreaController : public SceneSingleton<WorldMachineAreaController> {
public:
    void OnCreate() override;
    /// Ignores a tag that is not a machine's.
    void OnClickArea(COMMON_TAG tag);

    OrderedMap<MACHINE_TYPE, Node*> MachineAreaDic;
};

}  // namespace merrodale
