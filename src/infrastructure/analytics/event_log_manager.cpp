/*
 * Turns game events into calls on the app layer, with their parameters as JSON text. Plain events
 * name no platforms, conversion events name three, and purchases go through a call of their own.
 */
#include "infrastructure/analytics/event_log_manager.h"

#include "infrastructure/native/orvane_app_interaction.h"

namespace merrodale {
namespace {

// No parameters give an empty text, not an empty JSON object.
std::string ParameterText(const Json::Object& parameters) {
    return parameters.empty() ? "" : Json(parameters).Dump();
}

}  // namespace

void EventLogManager::EventLog(const std::string& key, const Json::Object& parameters) const {
    app.GameLogEvent(key, ParameterText(parameters));
}

void EventLogManager::EventLogConversionEvent(const std::string& key, const Json::Object& parameters) const {
    app.GameLogEvent(key, ParameterText(parameters),
                     {EventPlatform::FireBase, EventPlatform::Facebook, EventPlatform::Branch});
}

// Names the same three platforms as EventLogConversionEvent, in another order.
void EventLogManager::EventLogTran(const std::string& key, const Json::Object& parameters) const {
    app.GameLogEvent(key, ParameterText(parameters),
                     {EventPlatform::Facebook, EventPlatform::FireBase, EventPlatform::Branch});
}

void EventLogManager::IapPurchaseFailed(const std::string& productId, const std::string& reason) const {
    EventLog("iap_failed", {{"productId", productId}, {"reason", reason}});
}

void EventLogManager::PurchaseStartTran(const std::string& productId, const std::string& title, double price,
                                        const std::string& currency) const {
    // The title goes before the product id here, the reverse of the parameters. Both are strings,
    // so the compiler wouldn't notice a swap.
    app.GameBranchPurchaseEvent(
        {EnumName(BranchPurchaseDataEvent::INITIATE_PURCHASE), title, productId, price, currency, 1});
}

void EventLogManager::PurchaseCompleteTran(const std::string& productId, const std::string& title, double price,
                                           const std::string& currency) const {
    // Differs from PurchaseStartTran only in the event name, so a change to the fields belongs in
    // both.
    app.GameBranchPurchaseEvent({EnumName(BranchPurchaseDataEvent::PURCHASE), title, productId, price, currency, 1});
}

}  // namespace merrodale
