/*
 * Checks a parsed value's kind before handing it out, and throws ModelError with the value's own
 * text when the kind or the size is wrong. Integer and the vectors all read through Number, so its
 * finiteness check covers them too.
 */
#include "engine/render/models/model_value.h"

#include <fmt/core.h>

#include <cmath>

namespace merrodale {

float ModelValue::Number() const {
    if (!IsNumber()) throw ModelError(fmt::format("expected a number, not {}", Text()));
    const float number = std::get<float>(content);
    if (!std::isfinite(number)) throw ModelError("the number is not finite");
    return number;
}

int ModelValue::Integer() const {
    // The limit is tested before the conversion, so the result fits an int. Halves round away from
    // zero: 2.5 gives 3 and -2.5 gives -3.
    constexpr float kLargest = 1e6f;
    if (std::abs(Number()) > kLargest) throw ModelError(fmt::format("{} is too large", Text()));
    return static_cast<int>(std::lround(Number()));
}

const ModelValue::List& ModelValue::Items() const {
    if (!IsList()) throw ModelError(fmt::format("expected a list, not {}", Text()));
    return std::get<List>(content);
}

const ModelValue::List& ModelValue::Numbers(size_t count) const {
    if (!IsList() || Items().size() != count) {
        throw ModelError(fmt::format("expected {} numbers, not {}", count, Text()));
    }
    return Items();
}

glm::vec2 ModelValue::Vec2() const {
    if (IsNumber()) return glm::vec2(Number());
    const List& items = Numbers(2);
    return {items[0].Number(), items[1].Number()};
}

glm::vec3 ModelValue::Vec3() const {
    if (IsNumber()) return glm::vec3(Number());
    const List& items = Numbers(3);
    return {items[0].Number(), items[1].Number(), items[2].Number()};
}

std::string ModelValue::Text() const {
    // Six significant digits are kept, so 1234567 becomes "1.23457e+06". Reading the content
    // directly lets infinity be written too, where Number would throw.
    if (IsNumber()) return fmt::format("{:g}", std::get<float>(content));
    if (IsWord()) return std::get<std::string>(content);
    std::string text;
    for (const ModelValue& item : Items()) {
        text += (text.empty() ? "" : ", ") + item.Text();
    }
    return "[" + text + "]";
}

}  // namespace merrodale
