#pragma once

namespace merrodale {

struct RuleBook;

/// How layouts and scene builders reach the objects that live for the whole run: the rule objects, the save hub, the
/// tables and the services. They fetch what a component needs and pass it to the component's constructor.
///
/// The objects themselves are listed in scenes/rule_book.cpp, which alone defines `Get`. So this header names no
/// feature, and asking for something that the book does not hold fails when the game is linked.
class Rules {
public:
    explicit Rules(RuleBook& book) : book(book) {}

    template <class T>
    T& Get() const;

private:
    RuleBook& book;
};

}  // namespace merrodale
