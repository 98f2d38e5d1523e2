/*
 * Builds text reports and posts them to the chat webhook. The variants differ in the label they
 * put before the message; they all end in SendFeishuMessage, which adds the device header and
 * sends.
 */
#include "infrastructure/reports/feishu_manager.h"

#include <fmt/core.h>

#include "engine/core/build_info.h"
#include "engine/core/json.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"

namespace merrodale {

void FeishuManager::SendFeishuMessage(const std::string& customMessage) const {
    if (FEISHU_URL.empty()) return;
    // Building the body as Json escapes quotes and line breaks in the message, which pasted text
    // would not.
    const Json body =
        Json::Object{{"msg_type", "text"}, {"content", Json::Object{{"text", DeviceHeader() + "\n" + customMessage}}}};
    http.Send(
        {.method = "POST", .url = FEISHU_URL, .headers = {{"Content-Type", "application/json"}}, .body = body.Dump()});
}

void FeishuManager::SendFeishuNormalMessage(const std::string& message) const {
    SendFeishuMessage("异常: " + message);
}

void FeishuManager::SendFeishuNetworkErrorMessage(const std::string& message) const {
    SendFeishuMessage("[网络错误] " + message);
}

// Without a stack trace the last heading stays, with nothing after it.
void FeishuManager::SendFeishuExceptionMessage(const std::string& logString, const std::string& stackTrace) const {
    SendFeishuMessage("输出: " + logString + "\n堆栈: " + stackTrace);
}

void FeishuManager::SendFeishuLogMessage(const std::string& message) const {
    SendFeishuMessage("日志: " + message);
}

// Read anew for each report. Any device that is not Android is labelled IOS, desktops included.
std::string FeishuManager::DeviceHeader() const {
    const DeviceFacts& device = platform.Device();
    return fmt::format(
        "平台: {0}\n版本: {1}\n国家: {2}\nDevice model: {3}\nDevice name: {4}\nDevice type: {5}\nMemory size: {6}\n"
        "Graphics device name: {7}\nGraphics memory size:{8}",
        device.isAndroid ? "Android" : "IOS", build_info::Version(), device.region, device.model, device.name,
        device.type, device.memoryMegabytes, device.graphicsName, device.graphicsMemoryMegabytes);
}

}  // namespace merrodale
