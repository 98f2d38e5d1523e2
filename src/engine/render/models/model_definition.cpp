/*
 * Parses a model's JSON into a ModelDefinition, whose values are expressions to be evaluated
 * later. ParseModel hands the whole description to ParseEntry, which recurses through "shapes",
 * and then reads the fields that belong to the model itself. Views are the exception: they are
 * evaluated at once. Each step carries the path to its place in `where`, so that errors can name
 * it.
 */
#include "engine/render/models/model_definition.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/models/model_shapes.h"

namespace merrodale {
namespace {

// These hold text and are parsed as name patterns, whereas the fields of the next two tables hold
// values. A field in none of the tables, and not a shape, is refused.
constexpr std::string_view kNameFields[] = {"part", "use", "material", "as", "mirror"};
constexpr std::string_view kRepeatFields[] = {"repeat", "row", "grid", "ring", "each", "scatter"};
constexpr std::string_view kValueFields[] = {
    "at",    "rot",   "scale", "if",    "step", "hidden", "color", "top",   "alpha",  "unlit", "shadow", "smooth",
    "sides", "bevel", "taper", "round", "arc",  "height", "depth", "width", "radius", "fine",  "stripes"};
// Skipped by ParseEntry at the root only, since ParseModel reads them. In a nested entry they are
// unknown fields.
constexpr std::string_view kModelFields[] = {"params", "static", "views", "clips", "swaps"};

bool IsOneOf(std::string_view field, const auto& fields) {
    return std::ranges::count(fields, field) > 0;
}

/// Runs `read`, putting the place in front of whatever it finds wrong.
auto At(const std::string& where, auto read) {
    // A JsonError comes out as a ModelError as well. Calls that already receive a full path, such
    // as ParseEntry and ParseBindings, are not wrapped in this, or the path would appear twice.
    try {
        return read();
    } catch (const ModelError& error) {
        throw ModelError(fmt::format("{}: {}", where, error.what()));
    } catch (const JsonError& error) {
        throw ModelError(fmt::format("{}: {}", where, error.what()));
    }
}

void RequireObject(const Json& json, const std::string& where) {
    if (!json.IsObject()) throw ModelError(where + ": expected an object");
}

// Booleans become 1 and 0, since expressions have no type of their own for them. Lists may nest;
// null and objects are refused. An error inside a list is reported under its field, without the
// item's index.
Expression ParseValue(const Json& json) {
    if (json.IsBool()) return ConstantExpression(json.AsBool() ? 1.0f : 0.0f);
    if (json.IsNumber()) return ConstantExpression(json.AsFloat());
    if (json.IsString()) return ParseExpression(json.AsString());
    if (!json.IsArray()) throw ModelError("expected a number, an expression or a list");
    std::vector<Expression> items;
    for (const Json& item : json.AsArray()) {
        items.push_back(ParseValue(item));
    }
    return ListExpression(std::move(items));
}

Expression ParseField(const std::string& field, const Json& json) {
    if (IsOneOf(field, kNameFields)) return ParseNamePattern(json.AsString());
    // Shapes are asked of model_shapes, so a shape added to the table there is accepted here
    // without another change.
    if (IsShape(field) || IsOneOf(field, kValueFields) || IsOneOf(field, kRepeatFields)) return ParseValue(json);
    throw ModelError("unknown field");
}

ModelEntry ParseEntry(const Json& json, const std::string& where, bool isRoot) {
    RequireObject(json, where);
    ModelEntry entry;
    entry.where = where;
    for (const auto& member : json.AsObject()) {
        const std::string& field = member.first;
        const std::string place = where + "/" + field;
        // A "note" is allowed in every entry and ignored.
        if (field == "note" || (isRoot && IsOneOf(field, kModelFields))) continue;
        if (field == "let") {
            entry.lets = ParseBindings(member.second, place);
        } else if (field == "theme") {
            entry.theme = ParseBindings(member.second, place);
        } else if (field == "with") {
            entry.arguments = ParseBindings(member.second, place);
        } else if (field == "shapes") {
            if (!member.second.IsArray()) throw ModelError(place + ": expected a list");
            for (const Json& child : member.second.AsArray()) {
                // The path is built before the child is added, so the number of children so far is
                // this child's index: the third one is "shapes[2]".
                entry.children.push_back(ParseEntry(child, fmt::format("{}[{}]", place, entry.children.size()), false));
            }
        } else {
            entry.fields[field] = At(place, [&] { return ParseField(field, member.second); });
            // The shape's value stays in `fields` under its own name; `shape` only records which
            // field that is, so there can be just one.
            if (IsShape(field) && !entry.shape.empty()) throw ModelError(place + ": an entry has one shape");
            if (IsShape(field)) entry.shape = field;
        }
    }
    const Json* use = json.Find("use");
    // A name with a brace depends on variables and can't be known until the entry is evaluated, so
    // `fixedUse` stays empty for it. The loop above has already read this field as a string, so a
    // wrong type was reported there with its place.
    if (use && use->AsString().find('{') == std::string::npos) entry.fixedUse = use->AsString();
    if (std::ranges::count_if(kRepeatFields, [&](auto field) { return entry.Has(field); }) > 1) {
        throw ModelError(where + ": an entry repeats in one way; nest it in \"shapes\" for another");
    }
    return entry;
}

ModelView ParseView(const Json& json, const std::string& where) {
    ModelView view;
    // An empty scope: a view may do sums such as "360 / 8", but a name in it, even one of the
    // palette's, is unknown. Fields that are left out keep the defaults of ModelView.
    ModelScope scope;
    for (const auto& binding : ParseBindings(json, where)) {
        At(where + "/" + binding.first, [&] {
            const ModelValue value = binding.second(scope);
            // The cast to void gives every branch the same return type, so that a match can leave
            // the lambda before the error at its end.
            if (binding.first == "yaw") return void(view.yaw = value.Number());
            if (binding.first == "pitch") return void(view.pitch = value.Number());
            if (binding.first == "center") return void(view.center = value.Vec3());
            if (binding.first == "radius") return void(view.radius = value.Number());
            throw ModelError("unknown field");
        });
    }
    return view;
}

}  // namespace

ModelEntry::Bindings ParseBindings(const Json& object, const std::string& where) {
    RequireObject(object, where);
    ModelEntry::Bindings bindings;
    for (const auto& member : object.AsObject()) {
        // Bindings are a list and not a map, which keeps them in the order in which the object
        // gives them.
        bindings.emplace_back(member.first, At(where + "/" + member.first, [&] { return ParseValue(member.second); }));
    }
    return bindings;
}

ModelDefinition ParseModel(const Json& description, const std::string& folder, const std::string& where) {
    ModelDefinition model;
    model.folder = folder;
    model.root = ParseEntry(description, where, true);
    if (const Json* flag = description.Find("static"))
        model.isStatic = At(where + "/static", [&] { return flag->AsBool(); });
    if (const Json* parameters = description.Find("params"))
        model.parameters = ParseBindings(*parameters, where + "/params");
    // The clips are copied, so the definition doesn't depend on the description staying alive, and
    // copies of the definition share them.
    if (const Json* clips = description.Find("clips")) model.clips = std::make_shared<Json>(*clips);
    if (const Json* views = description.Find("views")) {
        RequireObject(*views, where + "/views");
        for (const auto& view : views->AsObject()) {
            model.views[view.first] = ParseView(view.second, where + "/views/" + view.first);
        }
    }
    if (const Json* swaps = description.Find("swaps")) {
        RequireObject(*swaps, where + "/swaps");
        for (const auto& swap : swaps->AsObject()) {
            // Only the type is checked; whether either model exists is not looked at here.
            model.swaps[swap.first] = At(where + "/swaps/" + swap.first, [&] { return swap.second.AsString(); });
        }
    }
    return model;
}

}  // namespace merrodale
