/*
 * Turns formula text into nested closures, so that the text is read once and evaluated many times.
 * Parser works through one shrinking view of the text, and each grammar level returns an
 * Expression that has captured the operands parsed below it. Variables are looked up in the
 * ModelScope only on evaluation, whereas operators and calls find their function while parsing.
 * Name patterns reuse the same parser for the formulas in their braces.
 */
#include "engine/render/models/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/render/models/model_functions.h"

namespace merrodale {
namespace {

using List = ModelValue::List;

ModelValue Truth(bool holds) {
    return holds ? 1.0f : 0.0f;
}

Expression Call(std::string_view name, std::vector<Expression> arguments) {
    const auto function = FindModelFunction(name, arguments.size());
    return [function, list = ListExpression(std::move(arguments))](ModelScope& scope) {
        return function(list(scope).Items(), scope);
    };
}

// The two logical operators get closures of their own so that the right side is evaluated only
// when the left leaves the answer open; Call evaluates every argument first.
Expression Binary(std::string_view symbol, Expression left, Expression right) {
    if (symbol == "||") {
        return [=](ModelScope& scope) { return Truth(left(scope).IsTrue() || right(scope).IsTrue()); };
    }
    if (symbol == "&&") {
        return [=](ModelScope& scope) { return Truth(left(scope).IsTrue() && right(scope).IsTrue()); };
    }
    return Call(symbol, {std::move(left), std::move(right)});
}

/// Recursive descent, from the loosest binding to the tightest.
class Parser {
public:
    explicit Parser(std::string_view text) : text(text), rest(text) {}

    // Without brackets, "1, 2" becomes a list of two, while a single item stays itself rather than
    // a list of one.
    Expression Whole() {
        std::vector<Expression> items = Items();
        if (!rest.empty()) Fail("unexpected text");
        return items.size() == 1 ? items.front() : ListExpression(std::move(items));
    }

private:
    std::vector<Expression> Items() {
        std::vector<Expression> items;
        do {
            items.push_back(Choice());
        } while (Accept(","));
        return items;
    }

    std::vector<Expression> ItemsUntil(std::string_view closer) {
        // An immediate closer means no items, so "f()" is a call with zero arguments; Items itself
        // demands at least one.
        if (Accept(closer)) return {};
        std::vector<Expression> items = Items();
        Expect(closer);
        return items;
    }

    // Only the chosen branch is evaluated. Chains group to the right: "a ? 1 : b ? 2 : 3" is a ? 1
    // : (b ? 2 : 3).
    Expression Choice() {
        Expression condition = Operators(0);
        if (!Accept("?")) return condition;
        Expression yes = Choice();
        Expect(":");
        Expression no = Choice();
        return [=](ModelScope& scope) { return condition(scope).IsTrue() ? yes(scope) : no(scope); };
    }

    Expression Operators(size_t level) {
        // Accept takes the first symbol that fits, so "<=" must stand before "<", or its "=" would
        // be left over.
        static const std::vector<std::vector<std::string_view>> kLevels = {
            {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == kLevels.size()) return Unary();
        Expression left = Operators(level + 1);
        while (true) {
            const auto symbol = std::ranges::find_if(kLevels[level], [&](auto each) { return Accept(each); });
            if (symbol == kLevels[level].end()) return left;
            // Looping rather than recursing groups to the left: 8 - 3 - 2 is (8 - 3) - 2 = 3, not
            // 7.
            left = Binary(*symbol, std::move(left), Operators(level + 1));
        }
    }

    Expression Unary() {
        // Signs become binary operations on zero: -x is 0 - x and !x is 0 == x. Indexing binds
        // tighter, so "-a[0]" negates the element.
        if (Accept("-")) return Binary("-", ConstantExpression(0.0f), Unary());
        if (Accept("!")) return Binary("==", ConstantExpression(0.0f), Unary());
        Expression value = Primary();
        while (Accept("[")) {
            value = Binary("[]", std::move(value), Choice());
            Expect("]");
        }
        return value;
    }

    Expression Primary() {
        if (Accept("[")) return ListExpression(ItemsUntil("]"));
        if (Accept("#")) return ConstantExpression(HexColor());
        if (Accept("(")) {
            Expression inner = Choice();
            Expect(")");
            return inner;
        }
        if (Accept("'")) {
            // Spaces count inside quotes, since TakeWhile skips none.
            const std::string word(TakeWhile([](unsigned char c) { return c != '\''; }));
            Expect("'");
            return ConstantExpression(word);
        }
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) return NameOrCall();

        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) Fail("expected a value");
        rest.remove_prefix(end - rest.data());
        return ConstantExpression(number);
    }

    Expression NameOrCall() {
        const std::string name(TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; }));
        if (Accept("(")) return Call(name, ItemsUntil(")"));
        return [name](ModelScope& scope) { return scope.Lookup(name); };
    }

    ModelValue HexColor() {
        const std::string_view digits = TakeWhile([](unsigned char c) { return std::isxdigit(c); });
        if (digits.size() != 6) Fail("a colour has six digits");
        List channels;
        // Two digits at a time: "#ff8800" gives 1, 136 / 255 = 0.533 and 0.
        for (size_t start = 0; start < digits.size(); start += 2) {
            channels.emplace_back(static_cast<float>(std::stoi(std::string(digits.substr(start, 2)), nullptr, 16)) /
                                  255);
        }
        return channels;
    }

    template <class Test>
    std::string_view TakeWhile(Test test) {
        const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, test));
        rest.remove_prefix(taken.size());
        return taken;
    }

    // Drops leading spaces even when the symbol does not fit, but then consumes nothing else, so
    // callers can try one symbol after another.
    bool Accept(std::string_view symbol) {
        TakeWhile([](char c) { return c == ' '; });
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(symbol.size());
        return true;
    }

    void Expect(std::string_view symbol) {
        if (!Accept(symbol)) Fail(fmt::format("expected '{}'", symbol));
    }

    // Whatever is no longer in `rest` has been consumed, which gives the column: "2 + " fails at
    // 5, just past its end.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw ModelError(fmt::format("{} at column {} of \"{}\"", problem, text.size() - rest.size() + 1, text));
    }

    std::string_view text;
    std::string_view rest;
};

}  // namespace

Expression ParseExpression(std::string_view text) {
    return Parser(text).Whole();
}

Expression ParseNamePattern(std::string_view text) {
    const size_t open = text.find('{');
    if (open == std::string_view::npos) return ConstantExpression(std::string(text));
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw ModelError(fmt::format("expected '}}' in \"{}\"", text));
    // "wheel_{i + 1}" splits into "wheel_", the formula i + 1 and an empty tail; the recursion
    // handles further braces in the tail.
    return [head = std::string(text.substr(0, open)), middle = ParseExpression(text.substr(open + 1, close - open - 1)),
            tail = ParseNamePattern(text.substr(close + 1))](ModelScope& scope) -> ModelValue {
        // A separate statement keeps the evaluation going from left to right; within one sum C++
        // would leave the order open.
        const std::string start = head + middle(scope).Text();
        return start + tail(scope).Text();
    };
}

Expression ConstantExpression(ModelValue value) {
    return [value = std::move(value)](ModelScope&) { return value; };
}

Expression ListExpression(std::vector<Expression> items) {
    return [items = std::move(items)](ModelScope& scope) -> ModelValue {
        List values;
        values.reserve(items.size());
        for (const Expression& item : items) {
            values.push_back(item(scope));
        }
        return values;
    };
}

}  // namespace merrodale
