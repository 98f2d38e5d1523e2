/*
 * Closes the dialog on its own node as soon as it is enabled with a product id that is not a west
 * world package.
 */
#include "commerce/shop/west_world_package_common.h"

#include "commerce/rewards/reward_send_so.h"
#include "engine/scene/node.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void WestWorldPackageCommon::OnEnable() {
    if (!JudgeIfCorrectId()) GetNode().Get<DialogShow>()->OnClose();
}

bool WestWorldPackageCommon::JudgeIfCorrectId() const {
    return RewardSendSo::GetIfWestWorldPackage(productId);
}

}  // namespace merrodale
