/*
 * Cuts a script line into words once, in the constructor, then hands them out through the cursor
 * `next`, which moves forward and never back. Number and Seconds go through Word, so a word that
 * turns out to be no number has been taken by the time the Failure is thrown.
 */
#include "playtest/script_line.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace merrodale::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e10;

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text must be used up to its end, so "12px" is no number. The negated comparison also turns
    // away a NaN, which from_chars can read and which compares false with anything.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) <= kLargestNumber)) return {};
    return value;
}

/// Reads the quoted word with which `text` starts, and leaves the rest in it.
std::string TakeQuoted(std::string_view& text) {
    std::string word;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return word;
        }
        // Any escaped character but n stands for itself, so \" adds a quote without ending the
        // word.
        const bool escaped = text[i] == '\\' && i + 1 < text.size();
        if (escaped) ++i;
        word += escaped && text[i] == 'n' ? '\n' : text[i];
    }
    throw Failure("a quote is not closed");
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text) {
    while (true) {
        // With nothing but blanks left the search gives npos, which min cuts to the text's length.
        text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
        if (text.empty() || text.front() == '#') return;
        if (text.front() == '"') {
            words.push_back({TakeQuoted(text), true});
        } else {
            words.push_back({std::string(text.substr(0, text.find_first_of(kBlanks))), false});
            text.remove_prefix(words.back().text.size());
        }
    }
}

bool ScriptLine::NextIsNumber() const {
    return !AtEnd() && !NextIsQuoted() && ParseNumber(words[next].text);
}

bool ScriptLine::Take(std::string_view word) {
    // A quoted word never matches, so quoting a keyword passes it as plain text.
    if (AtEnd() || NextIsQuoted() || words[next].text != word) return false;
    ++next;
    return true;
}

std::string ScriptLine::Word(std::string_view what) {
    if (AtEnd()) throw Failure(fmt::format("{} is missing", what));
    return words[next++].text;
}

double ScriptLine::Number(std::string_view what) {
    const std::string word = Word(what);
    const std::optional<double> value = ParseNumber(word);
    if (!value) throw Failure(fmt::format("{} must be a number, not \"{}\"", what, word));
    return *value;
}

double ScriptLine::Seconds() {
    const double seconds = Number("SECONDS");
    if (seconds < 0) throw Failure("SECONDS must not be negative");
    return seconds;
}

void ScriptLine::End() const {
    if (!AtEnd()) throw Failure(fmt::format("unexpected \"{}\"", words[next].text));
}

}  // namespace merrodale::playtest
