#pragma once

#include <optional>
#include <string_view>

#include "engine/render/models/model_definition.h"

namespace merrodale {

/// Evaluates the fields of one copy of an entry. It remembers the field that was read last, which is the one to blame
/// when that value turns out to be unusable.
class EntryReader {
public:
    EntryReader(const ModelEntry& entry, ModelScope& scope) : entry(entry), scope(scope) {}

    std::optional<ModelValue> Find(std::string_view field);
    /// The field must be there.
    ModelValue Value(std::string_view field) { return Find(field).value(); }
    float Number(std::string_view field, float fallback) { return Find(field).value_or(fallback).Number(); }
    bool Flag(std::string_view field, bool fallback) { return Number(field, fallback ? 1 : 0) != 0; }
    std::optional<glm::vec3> Color(std::string_view field);
    ModelValue Evaluate(std::string_view name, const Expression& expression);
    /// Adds the entry's theme to the scope.
    void ApplyTheme();

    /// Runs `read`, putting the entry and the field in front of whatever it finds wrong.
    template <class Read>
    auto Blaming(Read read) {
        try {
            return read();
        } catch (const ModelError& error) {
            throw ModelError(entry.where + "/" + std::string(lastField) + ": " + error.what());
        }
    }

    const ModelEntry& entry;
    ModelScope& scope;

private:
    std::string_view lastField;
};

}  // namespace merrodale
