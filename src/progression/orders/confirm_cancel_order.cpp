#include "progression/orders/confirm_cancel_order.h"

#include "ui/pages/dialog_show.h"

namespace merrodale {

void ConfirmCancelOrder::OnShow(const ConfirmCancelOrderSEArg& request) {
    // Whoever still waits for an earlier question is told no.
    tsc.Complete(false);
    tsc = request.Tsc;
    dialogShow->OnShowPlay();
}

void ConfirmCancelOrder::Reply(bool isConfirmed) {
    tsc.Complete(isConfirmed);
    dialogShow->OnClose();
}

}  // namespace merrodale
