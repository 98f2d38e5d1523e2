#pragma once

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace merrodale {

class Text;

/// Shows the newest lines of the log in the texts beneath its node, one to a text, for as long as it is shown.
class LogView : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { listener.reset(); }

private:
    void Show(LogLevel level, const std::string& message) const;

    std::vector<Text*> lines;
    std::optional<LogListener> listener;
};

}  // namespace merrodale
