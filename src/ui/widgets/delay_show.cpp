/*
 * Hides the node by scale and not by deactivating it, since OnDisable cancels the timer that
 * brings it back.
 */
#include "ui/widgets/delay_show.h"

#include "engine/scene/node.h"

namespace merrodale {

void DelayShow::OnEnable() {
    GetNode().SetLocalScale(0);
    After(delay, [this] { GetNode().SetLocalScale(1); });
}

}  // namespace merrodale
