#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace merrodale {

class FeishuManager;
class Platform;

/// On a phone, reports a logged error to the webhook and then stays silent for a minute. The errors of that minute are
/// dropped, since one fault tends to log on every frame.
class ExceptionRecord : public Component {
public:
    static constexpr float COUNT_DOWN = 60;

    ExceptionRecord(const FeishuManager& feishu, const Platform& platform) : feishu(feishu), platform(platform) {}

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnLog(LogLevel level, const std::string& message);

    const FeishuManager& feishu;
    const Platform& platform;
    std::optional<LogListener> listener;
    float sendCountDown = 0;
};

}  // namespace merrodale
