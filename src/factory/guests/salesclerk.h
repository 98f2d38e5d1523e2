#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merrodale {

/// The place behind a counter. Its clerk turns up when the counter's product is first made.
class Salesclerk : public Component {
public:
    explicit Salesclerk(std::string model) : sale(std::move(model)) {}

    /// Only the first call does anything.
    void Initialize();

private:
    std::string sale;
    bool isInitialize = false;
};

}  // namespace merrodale
