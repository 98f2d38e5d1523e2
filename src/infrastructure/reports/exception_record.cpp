/*
 * Forwards logged errors to the chat webhook on mobile devices, with a countdown run down by
 * OnUpdate limiting how often.
 */
#include "infrastructure/reports/exception_record.h"

#include "engine/platform/platform.h"
#include "infrastructure/reports/feishu_manager.h"

namespace merrodale {

void ExceptionRecord::OnCreate() {
    SetEnabled(platform.Device().isMobile);
    if (IsEnabled()) listener.emplace([this](LogLevel level, const std::string& message) { OnLog(level, message); });
}

void ExceptionRecord::OnUpdate(float deltaTime) {
    sendCountDown -= deltaTime;
}

void ExceptionRecord::OnLog(LogLevel level, const std::string& message) {
    if (level != LogLevel::Error || sendCountDown > 0) return;
    // Set before sending, so an error logged during the send is dropped instead of starting
    // another report.
    sendCountDown = COUNT_DOWN;
    feishu.SendFeishuExceptionMessage(message);
}

}  // namespace merrodale
