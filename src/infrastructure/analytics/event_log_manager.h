#pragma once

#include <string>

#include "engine/core/json.h"

namespace merrodale {

class OrvaneAppInteraction;

/// The one way out for analytics events. A name goes out exactly as it is given, and parameters in their order:
/// `EventLog("machine_upgrade", {{"level", 3}})`.
class EventLogManager {
public:
    explicit EventLogManager(const OrvaneAppInteraction& app) : app(app) {}

    void EventLog(const std::string& key, const Json::Object& parameters = {}) const;
    /// A milestone that the advertising platforms measure their campaigns by.
    void EventLogConversionEvent(const std::string& key, const Json::Object& parameters = {}) const;
    void EventLogTran(const std::string& key, const Json::Object& parameters = {}) const;

    void IapPurchaseFailed(const std::string& productId, const std::string& reason) const;
    void PurchaseStartTran(const std::string& productId, const std::string& title, double price,
                           const std::string& currency) const;
    void PurchaseCompleteTran(const std::string& productId, const std::string& title, double price,
                              const std::string& currency) const;

private:
    const OrvaneAppInteraction& app;
};

}  // namespace merrodale
