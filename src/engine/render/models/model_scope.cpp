/*
 * Implements the chain of scopes in which expressions find names and roll dice. Each scope points
 * to its outer one; lookups walk outwards, and seeds are mixed inwards.
 */
#include "engine/render/models/model_scope.h"

#include <fmt/core.h>

namespace merrodale {
namespace {

uint32_t Mix(uint32_t seed, uint32_t value) {
    uint32_t bits = seed * 0x9E3779B1u + value + 0x7F4A7C15u;
    bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
    bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
    return bits ^ (bits >> 16);
}

const ModelValue* FindLatest(const std::vector<std::pair<std::string, ModelValue>>& bindings, std::string_view name) {
    // Searched from the back, so a later definition hides an earlier one of the same name.
    for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
        if (binding->first == name) return &binding->second;
    }
    return nullptr;
}

}  // namespace

ModelScope::ModelScope(const ModelScope& outer, uint32_t branch, Kind kind)
    : outer(&outer), kind(kind), seed(Mix(outer.seed, branch)) {}

void ModelScope::Define(std::string name, ModelValue value) {
    variables.emplace_back(std::move(name), std::move(value));
}

void ModelScope::DefineTheme(std::string name, ModelValue value) {
    theme.emplace_back(std::move(name), std::move(value));
}

const ModelValue& ModelScope::Lookup(std::string_view name) const {
    for (const ModelScope* scope = this;; scope = scope->outer) {
        if (const ModelValue* value = FindLatest(scope->variables, name)) return *value;
        // The theme search starts again from the innermost scope, since blocks can have themes
        // too.
        if (scope->kind == Kind::kModel) return LookupTheme(name);
    }
}

const ModelValue& ModelScope::LookupTheme(std::string_view name) const {
    for (const ModelScope* scope = this; scope; scope = scope->outer) {
        if (const ModelValue* value = FindLatest(scope->theme, name)) return *value;
    }
    throw ModelError(fmt::format("unknown name \"{}\"", name));
}

const ModelValue& ModelScope::Resolve(const ModelValue& value) const {
    return value.IsWord() ? LookupTheme(value.Text()) : value;
}

float ModelScope::Roll() {
    constexpr uint32_t kSteps = 1 << 24;
    // Inverting the seed keeps roll n apart from the seed of branch n. A float holds 24 bits
    // exactly, so the result can't round up to 1.
    return static_cast<float>(Mix(~seed, rolls++) % kSteps) / kSteps;
}

}  // namespace merrodale
