/*
 * Declares how to make the rule book, while its contents stay private to the source file.
 */
#pragma once

#include <memory>

namespace merrodale {

class Engine;
struct Channels;
struct Outside;
struct RuleBook;

std::shared_ptr<RuleBook> MakeRuleBook(Engine& engine, Outside& outside, Channels& channels);

}  // namespace merrodale
