#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/hands.h"
#include "playtest/monkey.h"
#include "playtest/script_line.h"
#include "playtest/session.h"

namespace merrodale::playtest {

// Plays a game by the commands of docs/playtest.md. A test uses it directly:
//
//     playtest::Driver driver({.save = "tests/saves/rich.json"});
//     driver.Run("until page Menu \n tap Shop");
//     EXPECT_EQ(driver.Run("get DIAMOND_BALANCE/Amount").AsInt(), 5);
class Driver {
public:
    explicit Driver(Options options = {});

    // Runs one or more lines and gives the last one's value. Throws Failure, quoting the line, at the first that fails.
    Json Run(std::string_view lines);
    // Answers each command with a line of JSON, and quits the game at the end. False at the first failure.
    bool RunScript(std::istream& script, std::ostream& answers, std::ostream& complaints);

    Session session;
    Hands hands{session};
    Monkey monkey{session, hands};

private:
    using Result = std::optional<Json>;

    Result Execute(ScriptLine& line);
    void StepUntil(double seconds, const std::string& what, const std::function<bool()>& holds);
    Vec2 Target(ScriptLine& line);

    Result Wait(ScriptLine& line);
    Result Until(ScriptLine& line);
    Result Tap(ScriptLine& line);
    Result Hold(ScriptLine& line);
    Result Drag(ScriptLine& line);
    Result Pinch(ScriptLine& line);
    Result Ui(ScriptLine& line);
    Result Open(ScriptLine& line);
    Result Get(ScriptLine& line);
    Result Expect(ScriptLine& line);
    Result Events(ScriptLine& line);
    Result Host(ScriptLine& line);
    Result Skip(ScriptLine& line);
    Result SkipTutorial(ScriptLine& line);
    Result Pause(ScriptLine& line);
    Result Resume(ScriptLine& line);
    Result Restart(ScriptLine& line);
    Result Crash(ScriptLine& line);
    Result Shot(ScriptLine& line);
    Result RunMonkey(ScriptLine& line);
    Result Autoplay(ScriptLine& line);
    Result AllowErrors(ScriptLine& line);
};

}  // namespace merrodale::playtest
