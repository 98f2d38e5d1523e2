/*
 * Reads, merges and compares JSON records by slash-separated paths. StepInto takes a single step,
 * and Lookup and FindRecord repeat it along a path, the first failing and the second returning
 * null at a missing step. A Condition takes its three parts from a script line once and can then
 * be tested against any records, with Complaint to explain a failure.
 */
#include "playtest/record_query.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <compare>

#include "engine/core/strings.h"
#include "playtest/script_line.h"

namespace merrodale::playtest {
namespace {

constexpr std::array<std::string_view, 6> kComparisons{"==", "!=", "<", "<=", ">", ">="};

const Json* StepInto(const Json& value, std::string_view step) {
    if (!value.IsArray()) return value.Find(step);
    // Text that is not a number becomes -1 and is refused with the negative indexes. In a list of
    // three, "2" is the last valid step.
    const int64_t index = ParseInteger(step).value_or(-1);
    return index >= 0 && index < std::ssize(value.AsArray()) ? &value.AsArray()[index] : nullptr;
}

Json ReadValue(ScriptLine& line) {
    // Has to be asked before Word consumes the text. Quoted, 5 stays a text; bare, it is a number,
    // and a bare word that is not JSON becomes a text.
    const bool isQuoted = line.NextIsQuoted();
    const std::string word = line.Word("VALUE");
    try {
        return isQuoted ? Json(word) : Json::Parse(word);
    } catch (const JsonError&) {
        return word;
    }
}

std::partial_ordering Order(const Json& a, const Json& b) {
    // Texts are compared character by character, so "10" comes before "9".
    if (a.IsString() && b.IsString()) return a.AsString() <=> b.AsString();
    if (!a.IsNumber() || !b.IsNumber()) throw Failure(fmt::format("cannot order {} and {}", a.Dump(), b.Dump()));
    const auto wholeA = ParseInteger(a.Dump());
    const auto wholeB = ParseInteger(b.Dump());
    // Whole numbers are compared as integers, because a double cannot tell all of them apart above
    // 2^53. For 7 and 7.5 the second is not whole, so both go as doubles.
    if (wholeA && wholeB) return *wholeA <=> *wholeB;
    return a.AsDouble() <=> b.AsDouble();
}

}  // namespace

Json Lookup(const Json& records, const std::string& path) {
    const Json* value = &records;
    for (const std::string_view step : Split(path, '/')) {
        const Json* next = StepInto(*value, step);
        // Only tried when the ordinary step fails, so a member that is really called "length"
        // wins. The size is not stored anywhere, which is why the result is a value and not a
        // pointer.
        if (!next && step == "length" && path.ends_with("/length")) {
            if (value->IsArray()) return value->AsArray().size();
            if (value->IsObject()) return value->AsObject().size();
        }
        if (!next) throw Failure(fmt::format("there is no \"{}\" in {}", step, path));
        value = next;
    }
    return *value;
}

const Json* FindRecord(const Json& records, std::string_view path) {
    const Json* value = &records;
    for (const std::string_view step : Split(path, '/')) {
        // Knows no computed "length". The result points into `records` and lasts only as long as
        // that value stays in place.
        if (value = StepInto(*value, step); !value) return nullptr;
    }
    return value;
}

void MergeRecords(Json& records, const Json& extra) {
    for (const auto& [key, value] : extra.AsObject()) {
        Json* had = records.Find(key);
        // Merging {"A": {"y": 3}} into {"A": {"x": 1, "y": 2}} keeps x and gives y = 3. Lists are
        // not joined: the new one replaces the old.
        if (had && had->IsObject() && value.IsObject()) {
            MergeRecords(*had, value);
        } else {
            records.Set(key, value);
        }
    }
}

void FlattenRecords(const Json& value, const std::string& path, Json::Object& out) {
    if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject())
            FlattenRecords(member, path + "/" + key, out);
    } else if (value.IsArray()) {
        // A list [4, 5] at "L" gives L/length = 2, L/0 = 4 and L/1 = 5. An empty list still shows
        // by its length of 0, while an empty object leaves no trace.
        out.emplace_back(path + "/length", static_cast<int>(value.AsArray().size()));
        for (std::size_t index = 0; index < value.AsArray().size(); ++index)
            FlattenRecords(value.AsArray()[index], fmt::format("{}/{}", path, index), out);
    } else {
        out.emplace_back(path, value);
    }
}

// Members are initialised in the order of their declaration, which here is the order of the words
// on the line. Moving a field in the class would read them wrongly.
Condition::Condition(ScriptLine& line) : path(line.Word("KEY")), comparison(line.Word("OP")), wanted(ReadValue(line)) {
    if (std::ranges::find(kComparisons, comparison) == kComparisons.end()) {
        throw Failure(fmt::format("OP must be one of {}, not \"{}\"", fmt::join(kComparisons, " "), comparison));
    }
}

bool Condition::Holds(const Json& records) const {
    const Json found = Lookup(records, path);
    if (comparison == "==") return found == wanted;
    if (comparison == "!=") return found != wanted;
    const std::partial_ordering order = Order(found, wanted);
    // Only the four ordering signs get here. For ">=", 7 against 7 is equal and passes by the '=';
    // 5 against 7 is less and would need a sign that starts with '<', so it fails.
    if (order == 0) return comparison.ends_with('=');
    return comparison.starts_with(order < 0 ? '<' : '>');
}

std::string Condition::Complaint(const Json& records) const {
    return fmt::format("{} is {}, expected {} {}", path, Lookup(records, path).Dump(), comparison, wanted.Dump());
}

}  // namespace merrodale::playtest
