/*
 * Builds the question about giving up a festival order and connects it to the channel that asks
 * it.
 */
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/orders/confirm_cancel_order.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

void BuildConfirmCancelOrder(Node& root, Rules& rules) {
    auto& dialog = root.Add<ConfirmCancelOrder>();
    // Closing from the header counts as keeping the order, so the asker gets an answer that way
    // too.
    dialog.dialogShow =
        &Dialog(root, Header("order_confirm_title").Toned(kRed).OnClose([&dialog] { dialog.OnCancel(); }),
                Icon("festival", 200), Body("order_confirm_body"),
                Row(kit::Button(kBlue, "order_confirm_keep").Named("KeepOrder").OnTap([&dialog] { dialog.OnCancel(); }),
                    kit::Button(kRed, "order_confirm_cancel").Named("ConfirmCancel").OnTap([&dialog] {
                        dialog.OnConfirm();
                    })))
             .show;
    // Subscribed while building, because the node stays inactive until a request opens it.
    rules.Get<Channels>().confirmCancelOrderSE.Subscribe(
        dialog, [&dialog](const ConfirmCancelOrderSEArg& request) { dialog.OnShow(request); });
}

}  // namespace merrodale
