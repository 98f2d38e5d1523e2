#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace merrodale {

/// Something is wrong with a model's description.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What an expression in a model gives: a number, a word or a list. Points, sizes and colours are lists of numbers, and
/// truth is any number but 0. The conversions throw ModelError for a value of another kind.
class ModelValue {
public:
    using List = std::vector<ModelValue>;

    ModelValue(float number = 0) : content(number) {}
    ModelValue(std::string word) : content(std::move(word)) {}
    ModelValue(List items) : content(std::move(items)) {}

    bool IsNumber() const { return std::holds_alternative<float>(content); }
    bool IsWord() const { return std::holds_alternative<std::string>(content); }
    bool IsList() const { return std::holds_alternative<List>(content); }

    float Number() const;
    int Integer() const;
    bool IsTrue() const { return Number() != 0; }
    const List& Items() const;
    /// A single number stands for that number on every axis.
    glm::vec2 Vec2() const;
    glm::vec3 Vec3() const;
    /// Any value as it would be written in a name.
    std::string Text() const;

    bool operator==(const ModelValue& other) const { return content == other.content; }

private:
    const List& Numbers(size_t count) const;

    std::variant<float, std::string, List> content;
};

}  // namespace merrodale
