#include "scenes/persistent_scenes.h"

#include "infrastructure/native/orvane_system.h"
#include "infrastructure/rules.h"

namespace merrodale {

void BuildFirstScene(Node&, Rules& rules, Channels&) {
    rules.Get<OrvaneSystem>().Initialize();
}

}  // namespace merrodale
