#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrodale::playtest {

/// A command was malformed, or what it asked for did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line of a script, taken from the left. Double quotes make one word of several and know the escapes
/// \" \\ and \n; a # that starts a word starts a comment. Taking a word that is missing or of the wrong kind fails.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool AtEnd() const { return next == words.size(); }
    bool NextIsNumber() const;
    bool NextIsQuoted() const { return !AtEnd() && words[next].quoted; }
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);

    /// `what` names the argument in the failure.
    std::string Word(std::string_view what);
    double Number(std::string_view what);
    double Seconds();
    double SecondsOr(double fallback) { return AtEnd() ? fallback : Seconds(); }
    /// Fails when words are left over.
    void End() const;

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    std::vector<Token> words;
    size_t next = 0;
};

}  // namespace merrodale::playtest
