#pragma once

#include <string>

namespace merrodale {

class Http;
class Platform;

/// Posts a report, headed by the facts of the device, to the developers' chat webhook. Reports are one-way: nothing
/// is retried or read back, and without a webhook address nothing is posted at all.
class FeishuManager {
public:
    FeishuManager(Http& http, const Platform& platform, std::string webhookAddress)
        : http(http), platform(platform), FEISHU_URL(std::move(webhookAddress)) {}

    void SendFeishuMessage(const std::string& customMessage) const;
    void SendFeishuNormalMessage(const std::string& message) const;
    void SendFeishuNetworkErrorMessage(const std::string& message) const;
    void SendFeishuExceptionMessage(const std::string& logString, const std::string& stackTrace = "") const;
    void SendFeishuLogMessage(const std::string& message) const;

private:
    std::string DeviceHeader() const;

    Http& http;
    const Platform& platform;
    const std::string FEISHU_URL;
};

}  // namespace merrodale
