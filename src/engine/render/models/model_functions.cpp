/*
 * Holds the functions and operators that model expressions can call, in a table searched by name.
 * FindModelFunction checks the number of arguments when it hands out a function, so the functions
 * index their arguments without checking. Most arithmetic goes through Combine, which spreads an
 * operation over lists and looks words up in the scope's theme. The random ones take their numbers
 * from the scope's dice.
 */
#include "engine/render/models/model_functions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace merrodale {
namespace {

using List = ModelValue::List;

/// Works through lists item by item, a lone number meeting every item.
template <class Operation>
ModelValue Combine(const ModelValue& first, const ModelValue& second, const ModelScope& scope, Operation operation) {
    // A word is replaced by the theme's entry of that name, which lets a colour's name be used in
    // arithmetic. Items of a list are resolved in turn as the recursion reaches them.
    const ModelValue& left = scope.Resolve(first);
    const ModelValue& right = scope.Resolve(second);
    // The cast also turns the true and false of comparisons into 1 and 0.
    if (!left.IsList() && !right.IsList()) return static_cast<float>(operation(left.Number(), right.Number()));
    if (left.IsList() && right.IsList() && left.Items().size() != right.Items().size()) {
        throw ModelError(fmt::format("{} and {} differ in length", left.Text(), right.Text()));
    }
    List result((left.IsList() ? left : right).Items().size());
    for (size_t i = 0; i < result.size(); ++i) {
        // The recursion handles nested lists: [[1, 2], [3, 4]] + [10, 20] pairs the outer items
        // first and gives [[11, 12], [23, 24]].
        result[i] = Combine(left.IsList() ? left.Items()[i] : left, right.IsList() ? right.Items()[i] : right, scope,
                            operation);
    }
    return result;
}

// Makes a plain function out of an operation's type, to fit the table's function pointers. The
// operation is created afresh for each call, so it can't carry state; a lambda must have no
// captures.
template <class Operation>
ModelValue Binary(const List& arguments, ModelScope& scope) {
    return Combine(arguments[0], arguments[1], scope, Operation());
}

// Takes one number only: unlike Binary it neither goes through lists nor looks words up.
template <class Operation>
ModelValue Unary(const List& arguments, ModelScope&) {
    return Operation()(arguments[0].Number());
}

// The share isn't clamped: from 2 to 10, a share of 0.25 gives 4, and a share of 1.5 overshoots to
// 14.
ModelValue Mix(const ModelValue& from, const ModelValue& to, float share, ModelScope& scope) {
    return Combine(from, to, scope, [share](float a, float b) { return a + (b - a) * share; });
}

size_t Length(const ModelValue& value) {
    return value.IsWord() ? value.Text().size() : value.Items().size();
}

/// Indices wrap round, so that `colors[i]` cycles.
ModelValue Item(const List& arguments, ModelScope&) {
    const ModelValue& whole = arguments[0];
    const int length = static_cast<int>(Length(whole));
    if (length == 0) throw ModelError("the list is empty");
    // The remainder of a negative number is negative in C++, hence the second step: index -1 in a
    // list of 3 gives -1, then 2, the last item. The length must not be 0 here.
    const int index = (arguments[1].Integer() % length + length) % length;
    return whole.IsWord() ? ModelValue(whole.Text().substr(index, 1)) : whole.Items()[index];
}

ModelValue Any(const List& arguments, ModelScope& scope) {
    // A roll is below 1, so the index stays within the list: 0.6 with 4 items picks item 2.
    return Item({arguments[0], std::floor(scope.Roll() * static_cast<float>(Length(arguments[0])))}, scope);
}

ModelValue Light(const List& arguments, ModelScope& scope) {
    return Mix(arguments[0], 1.0f, arguments[1].Number(), scope);
}

/// Darkens towards a deep violet, since black would make the colour muddy.
ModelValue Dark(const List& arguments, ModelScope& scope) {
    // The list has three items, so a colour with an alpha as a fourth is refused for its length,
    // and a lone number comes out as a list of three.
    const ModelValue deepest = Combine(arguments[0], List{0.16f, 0.14f, 0.34f}, scope, std::multiplies());
    return Mix(arguments[0], deepest, arguments[1].Number(), scope);
}

struct Entry {
    std::string_view name;
    size_t argumentCount;
    ModelFunction function;
};

// Takes the sign of the divisor, unlike std::fmod, so -1 % 4 is 3.
constexpr auto kModulo = [](float a, float b) { return glm::mod(a, b); };
constexpr auto kMin = [](float a, float b) { return std::min(a, b); };
constexpr auto kMax = [](float a, float b) { return std::max(a, b); };
constexpr auto kAbs = [](float a) { return std::abs(a); };
constexpr auto kFloor = [](float a) { return std::floor(a); };
constexpr auto kSqrt = [](float a) { return std::sqrt(a); };
constexpr auto kSin = [](float degrees) { return std::sin(glm::radians(degrees)); };
constexpr auto kCos = [](float degrees) { return std::cos(glm::radians(degrees)); };

// "==" and "!=" compare whole values and give one number, while "<" and its kin answer item by
// item. "rand" rolls once for the whole value, so rand([0, 0], [10, 4]) with a roll of 0.5 is [5,
// 2]: its items move together.
constexpr Entry kFunctions[] = {
    {"+", 2, Binary<std::plus<>>},
    {"-", 2, Binary<std::minus<>>},
    {"*", 2, Binary<std::multiplies<>>},
    {"/", 2, Binary<std::divides<>>},
    {"%", 2, Binary<decltype(kModulo)>},
    {"<", 2, Binary<std::less<>>},
    {">", 2, Binary<std::greater<>>},
    {"<=", 2, Binary<std::less_equal<>>},
    {">=", 2, Binary<std::greater_equal<>>},
    {"==", 2, [](const List& a, ModelScope&) { return ModelValue(a[0] == a[1] ? 1.0f : 0.0f); }},
    {"!=", 2, [](const List& a, ModelScope&) { return ModelValue(a[0] == a[1] ? 0.0f : 1.0f); }},
    {"[]", 2, Item},
    {"min", 2, Binary<decltype(kMin)>},
    {"max", 2, Binary<decltype(kMax)>},
    {"abs", 1, Unary<decltype(kAbs)>},
    {"floor", 1, Unary<decltype(kFloor)>},
    {"sqrt", 1, Unary<decltype(kSqrt)>},
    {"sin", 1, Unary<decltype(kSin)>},
    {"cos", 1, Unary<decltype(kCos)>},
    {"len", 1, [](const List& a, ModelScope&) { return ModelValue(static_cast<float>(Length(a[0]))); }},
    {"mix", 3, [](const List& a, ModelScope& scope) { return Mix(a[0], a[1], a[2].Number(), scope); }},
    {"light", 2, Light},
    {"dark", 2, Dark},
    {"rand", 2, [](const List& a, ModelScope& scope) { return Mix(a[0], a[1], scope.Roll(), scope); }},
    {"any", 1, Any},
};

}  // namespace

ModelFunction FindModelFunction(std::string_view name, size_t argumentCount) {
    // Only the first entry with the name is looked at, so a function can't have two versions with
    // different argument counts.
    const auto* entry = std::ranges::find(kFunctions, name, &Entry::name);
    if (entry == std::end(kFunctions)) throw ModelError(fmt::format("unknown function \"{}\"", name));
    if (entry->argumentCount != argumentCount) {
        throw ModelError(fmt::format("{} takes {} arguments", name, entry->argumentCount));
    }
    return entry->function;
}

}  // namespace merrodale
