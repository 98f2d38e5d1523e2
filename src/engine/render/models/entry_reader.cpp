/*
 * Looks up an entry's fields and evaluates their expressions in the scope; a missing field gives
 * nullopt.
 */
#include "engine/render/models/entry_reader.h"

namespace merrodale {

std::optional<ModelValue> EntryReader::Find(std::string_view field) {
    const auto found = entry.fields.find(field);
    if (found == entry.fields.end()) return std::nullopt;
    return Evaluate(found->first, found->second);
}

std::optional<glm::vec3> EntryReader::Color(std::string_view field) {
    const std::optional<ModelValue> value = Find(field);
    if (!value) return std::nullopt;
    return scope.Resolve(*value).Vec3();
}

ModelValue EntryReader::Evaluate(std::string_view name, const Expression& expression) {
    // Recorded before the expression runs, so the name is already in place if it throws.
    lastField = name;
    return expression(scope);
}

void EntryReader::ApplyTheme() {
    for (const auto& [name, expression] : entry.theme) {
        // Each name is defined before the next expression is evaluated, so the order of
        // `entry.theme` can matter.
        scope.DefineTheme(name, Evaluate(name, expression));
    }
}

}  // namespace merrodale
