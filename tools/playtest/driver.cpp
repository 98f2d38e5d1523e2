/*
 * Turns lines of text into actions on a running game. `Run` serves callers that want a value or an
 * exception, `RunScript` those that talk over streams and read one JSON answer per command. Both
 * hand each line to `Execute`, which picks the handler by the first word; the handler then reads
 * its arguments from the same `ScriptLine`, from left to right. Handlers share the session, and
 * tapping goes through `hands`. A `Failure` thrown anywhere ends the run at that line.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "factory/cameras/camera_move.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/save/storage_data_so.h"
#include "playtest/greedy_player.h"
#include "playtest/record_query.h"
#include "playtest/screen_query.h"
#include "progression/tutorial/guide_so.h"
#include "scenes/game.h"

namespace merrodale::playtest {
namespace {

constexpr double kDefaultPatience = 60;
// Looking at the screen costs more than a frame does.
constexpr double kLookInterval = 0.1;

template <class Value>
Value Choose(ScriptLine& line, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    std::vector<std::string_view> words;
    for (const auto& [word, value] : choices) {
        if (line.Take(word)) return value;
        // By the time nothing has matched, the list holds all the choices for the message.
        words.push_back(word);
    }
    throw Failure(fmt::format("expected one of {}", fmt::join(words, ", ")));
}

template <NamedEnum E>
E ReadName(ScriptLine& line, std::string_view what) {
    const std::string name = line.Word(what);
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) throw Failure(fmt::format("\"{}\" is no {}", name, what));
    return *value;
}

// The form in which `events` answers and in which `expect event` searches.
Json DescribeCalls(const std::vector<NativeCall>& calls) {
    Json::Array described;
    for (const NativeCall& call : calls) {
        described.emplace_back(Json::Object{{"method", call.method}, {"args", call.args}});
    }
    return described;
}

Vec2 ReadPoint(ScriptLine& line) {
    // Read on a line of its own, because C++ leaves open which argument of a call is evaluated
    // first, and Y could take X's number.
    const double x = line.Number("X");
    return Vec2(x, line.Number("Y"));
}

}  // namespace

Driver::Driver(Options options) : session(std::move(options)) {}

Json Driver::Run(std::string_view lines) {
    Json value;
    for (const std::string_view text : Split(lines, '\n')) {
        try {
            ScriptLine line(text);
            // A blank line keeps the value before it, whereas a command without a value resets it
            // to null. `events` followed by a `tap` therefore returns null.
            if (!line.AtEnd()) value = Execute(line).value_or(Json());
        } catch (const Failure& failure) {
            // Puts the command in front of the reason, since a caller may pass many lines at once.
            throw Failure(fmt::format("{}: {}", Trim(text), failure.what()));
        }
    }
    return value;
}

bool Driver::RunScript(std::istream& script, std::ostream& answers, std::ostream& complaints) {
    int number = 0;
    try {
        for (std::string text; std::getline(script, text);) {
            // Blank lines count too, so that the number reported is the one in the script.
            ++number;
            ScriptLine line(text);
            if (line.AtEnd()) continue;
            Json answer = Json::Object{{"ok", true}};
            if (Result value = Execute(line)) answer.Set("value", std::move(*value));
            // `endl` flushes, so a program that waits for each answer before it sends the next
            // command is not left hanging.
            answers << answer.Dump() << std::endl;
        }
        // Reached only when all lines have succeeded; a failed script ends without quitting the
        // game. A failed save is reported under the number of the last line.
        session.Quit();
        // As the real program, which tells by its exit status that the player's progress may be lost.
        if (const auto& failure = session.GetGame().GetRules().Get<StorageDataSo>().LastSaveFailure()) {
            throw Failure("the game could not be saved at the end: " + *failure);
        }
        return true;
    } catch (const std::exception& failure) {
        answers << Json(Json::Object{{"ok", false}, {"error", failure.what()}, {"line", number}}).Dump() << std::endl;
        // The answer keeps the message as it is, in JSON; the complaint is flattened to a single
        // line.
        complaints << fmt::format("line {}: {}\n", number, ReplaceAll(failure.what(), "\n", " "));
        return false;
    }
}

Driver::Result Driver::Execute(ScriptLine& line) {
    using Command = Result (Driver::*)(ScriptLine&);
    static constexpr std::pair<std::string_view, Command> kCommands[] = {
        {"wait", &Driver::Wait},
        {"until", &Driver::Until},
        {"tap", &Driver::Tap},
        {"hold", &Driver::Hold},
        {"drag", &Driver::Drag},
        {"pinch", &Driver::Pinch},
        {"ui", &Driver::Ui},
        {"open", &Driver::Open},
        {"get", &Driver::Get},
        {"expect", &Driver::Expect},
        {"events", &Driver::Events},
        {"host", &Driver::Host},
        {"skip", &Driver::Skip},
        {"skip-tutorial", &Driver::SkipTutorial},
        {"pause", &Driver::Pause},
        {"resume", &Driver::Resume},
        {"restart", &Driver::Restart},
        {"crash", &Driver::Crash},
        {"shot", &Driver::Shot},
        {"monkey", &Driver::RunMonkey},
        {"autoplay", &Driver::Autoplay},
        {"allow-errors", &Driver::AllowErrors},
    };
    for (const auto& [name, command] : kCommands) {
        // `skip` stands before `skip-tutorial` in the table, so this relies on `Take` matching
        // whole words.
        if (!line.Take(name)) continue;
        Result value = (this->*command)(line);
        // Left-over words are noticed only now, when the command has already acted.
        line.End();
        // An error in the game fails the command during which it came up, even if the command
        // itself did its work.
        session.FailOnErrors();
        return value;
    }
    throw Failure(fmt::format("unknown command \"{}\"", line.Word("the command")));
}

// Looks before it waits, so a condition that already holds costs no time, and one that comes true
// just at the deadline still counts. Time is the engine's, not the wall clock's. Blocked input
// counts as not yet there, which lets a script tap right after an `until`.
void Driver::StepUntil(double seconds, const std::string& what, const std::function<bool()>& holds) {
    const double deadline = session.GetEngine().Time() + seconds;
    while (!(IsInputFree(session.GetGame()) && holds())) {
        if (session.GetEngine().Time() >= deadline) {
            throw Failure(fmt::format("no {} within {} s; the page is \"{}\"{}", what, seconds,
                                      TopPage(session.GetGame()),
                                      IsInputFree(session.GetGame()) ? "" : " and input is blocked"));
        }
        session.Wait(kLookInterval);
    }
}

Vec2 Driver::Target(ScriptLine& line) {
    // A bare point is taken as it stands, with no wait for the camera.
    if (line.NextIsNumber()) return ReadPoint(line);
    const std::string name = line.Word("NAME");
    // As a player would, wait for the camera to be let go of before panning to something.
    const auto isCameraBusy = [this] {
        const CameraMove* mover = session.GetEngine().FindLive<CameraMove>();
        return mover != nullptr && mover->IsMoving();
    };
    // What can be tapped already is taken at once, even while the camera moves.
    if (isCameraBusy() && !hands.CanTap(name)) {
        while (isCameraBusy())
            session.Step();
        session.Step();
    }
    return hands.Require(name);
}

Driver::Result Driver::Wait(ScriptLine& line) {
    session.Wait(line.Seconds());
    return {};
}

Driver::Result Driver::Until(ScriptLine& line) {
    Game& game = session.GetGame();
    if (line.Take("page")) {
        // Going through the enum makes a misspelt page fail right away, not after a minute of
        // waiting.
        const std::string page = EnumName(ReadName<UI_TYPE>(line, "page"));
        // A number at the end replaces the usual patience: `until page Menu 5` gives up after 5 s,
        // `until page Menu` after 60.
        StepUntil(line.SecondsOr(kDefaultPatience), "page " + page, [&] { return TopPage(game) == page; });
    } else if (line.Take("text")) {
        const std::string text = line.Word("TEXT");
        StepUntil(line.SecondsOr(kDefaultPatience), "text \"" + text + '"', [&] { return ShowsText(game, text); });
    } else if (line.Take("tappable")) {
        const std::string name = line.Word("NAME");
        StepUntil(line.SecondsOr(kDefaultPatience), "tappable " + name, [&] { return hands.CanTap(name); });
    } else if (line.Take("started")) {
        StepUntil(line.SecondsOr(kDefaultPatience), "end of the start-up", [&] { return game.HasStarted(); });
    } else {
        // Must be read before the seconds, which follow it on the line. The records are fetched
        // anew at each look.
        const Condition condition(line);
        StepUntil(line.SecondsOr(kDefaultPatience), "such value", [&] { return condition.Holds(session.Records()); });
    }
    return {};
}

Driver::Result Driver::Tap(ScriptLine& line) {
    hands.Tap(Target(line));
    return {};
}

Driver::Result Driver::Hold(ScriptLine& line) {
    // The place comes before the duration on the line, so it has to be read first.
    const Vec2 point = Target(line);
    hands.Hold(point, line.Seconds());
    return {};
}

Driver::Result Driver::Drag(ScriptLine& line) {
    // Kept apart from the second point for the same reason as X from Y: both come off one line in
    // turn.
    const Vec2 from = ReadPoint(line);
    hands.Drag(from, ReadPoint(line));
    return {};
}

Driver::Result Driver::Pinch(ScriptLine& line) {
    const double factor = line.Number("FACTOR");
    if (factor <= 0) throw Failure("FACTOR must be above 0");
    hands.Pinch(static_cast<float>(factor));
    return {};
}

Driver::Result Driver::Ui(ScriptLine& /*line*/) {
    return DescribeScreen(session.GetGame());
}

// Asks for the page over the game's own channel, without a tap, and does not wait for it. A script
// that needs the page follows with `until page`.
Driver::Result Driver::Open(ScriptLine& line) {
    UIShowSEArg request{ReadName<UI_TYPE>(line, "page")};
    if (!line.AtEnd()) request.UISubType = ReadName<UI_SUB_TYPE>(line, "sub-type");
    session.GetGame().GetChannels().uiShowSE.Raise(request);
    return {};
}

Driver::Result Driver::Get(ScriptLine& line) {
    return Lookup(session.Records(), line.Word("KEY"));
}

// Judges the present moment and lets no time pass, unlike `until`.
Driver::Result Driver::Expect(ScriptLine& line) {
    Game& game = session.GetGame();
    if (line.Take("page")) {
        const std::string page = EnumName(ReadName<UI_TYPE>(line, "page"));
        if (TopPage(game) != page) throw Failure(fmt::format("the page is \"{}\", not {}", TopPage(game), page));
    } else if (line.Take("text")) {
        const std::string text = line.Word("TEXT");
        if (!ShowsText(game, text)) throw Failure(fmt::format("no visible text contains \"{}\"", text));
    } else if (line.Take("no-text")) {
        const std::string text = line.Word("TEXT");
        if (ShowsText(game, text)) throw Failure(fmt::format("a visible text contains \"{}\"", text));
    } else if (line.Take("no-problems")) {
        const Json problems = DescribeScreen(game).At("problems");
        if (!problems.AsArray().empty()) throw Failure(problems.Dump());
    } else if (line.Take("event")) {
        const std::string text = line.Word("TEXT");
        // Searches the calls as JSON text, so one search can span a method and its arguments. The
        // record stays as it is; only `events` empties it.
        if (DescribeCalls(session.calls).Dump().find(text) == std::string::npos) {
            throw Failure(fmt::format("no native call since the last `events` contains \"{}\"", text));
        }
    } else {
        const Condition condition(line);
        // Read once, so that the complaint speaks of the same values that were judged.
        const Json records = session.Records();
        if (!condition.Holds(records)) throw Failure(condition.Complaint(records));
    }
    return {};
}

Driver::Result Driver::Events(ScriptLine& /*line*/) {
    // Takes the calls out of the session, so each is reported once and the next `events` starts
    // from here.
    return DescribeCalls(std::exchange(session.calls, {}));
}

// The `advert` and `store` answers are settings for requests the game makes later, and stay until
// changed. `deliver` acts at once.
Driver::Result Driver::Host(ScriptLine& line) {
    if (line.Take("advert")) {
        session.host.advertAnswer = Choose<AdvertAnswer>(line, {{"complete", AdvertAnswer::Complete},
                                                                {"fail", AdvertAnswer::Fail},
                                                                {"hold", AdvertAnswer::Hold},
                                                                {"ask", AdvertAnswer::AskPlayer}});
    } else if (line.Take("store")) {
        session.host.store.answer = Choose<StoreAnswer>(line, {{"buy", StoreAnswer::Buy},
                                                               {"cancel", StoreAnswer::Cancel},
                                                               {"fail", StoreAnswer::Fail},
                                                               {"hold", StoreAnswer::Hold},
                                                               {"ask", StoreAnswer::AskPlayer}});
    } else if (line.Take("deliver")) {
        session.host.store.Deliver(line.Word("PRODUCT"));
    } else if (line.Take("remote")) {
        // Taken before the value for the sake of order, as the two would otherwise be arguments of
        // one call.
        const std::string key = line.Word("KEY");
        session.host.remoteValues.Set(key, line.Word("VALUE"));
    } else {
        throw Failure("expected advert, store, deliver or remote");
    }
    return {};
}

Driver::Result Driver::SkipTutorial(ScriptLine& /*line*/) {
    session.GetGame().GetRules().Get<GuideSo>().SkipSteps(GUIDE_STEP::STEP_SMALL_TOWN_12);
    return {};
}

Driver::Result Driver::Skip(ScriptLine& line) {
    // Moves the clock without running a frame, whereas `wait` plays through the time. The game
    // meets the whole jump at its next step.
    session.clock.Advance(line.Number("SECONDS"));
    return {};
}

Driver::Result Driver::Pause(ScriptLine& /*line*/) {
    session.SetPaused(true);
    return {};
}

Driver::Result Driver::Resume(ScriptLine& /*line*/) {
    session.SetPaused(false);
    return {};
}

// A crash with an orderly `Quit` before it, and with the same optional time away.
Driver::Result Driver::Restart(ScriptLine& line) {
    session.Quit();
    return Crash(line);
}

// Relaunches without `Quit`, so the game gets no chance to finish as it does in `restart`. Without
// a number no time passes while it is away.
Driver::Result Driver::Crash(ScriptLine& line) {
    session.Relaunch(line.AtEnd() ? 0 : line.Number("AWAY_SECONDS"));
    return {};
}

Driver::Result Driver::Shot(ScriptLine& line) {
    const std::string file = line.Word("FILE");
    Renderer& renderer = session.GetEngine().Service<Renderer>();
    // Comes before the count is read, so that the count belongs to this picture.
    renderer.Capture().SavePng(file);
    return Json::Object{{"triangles", renderer.TrianglesInView()}};
}

Driver::Result Driver::RunMonkey(ScriptLine& line) {
    // A huge count is held to the largest `int`; zero or less does nothing.
    for (int left = SaturatingCast(line.Number("COUNT")); left > 0; --left) {
        monkey.Act();
    }
    // The monkey outlives the command, so the tally takes in earlier `monkey` commands too.
    return Json::Object(monkey.inputsByPage.begin(), monkey.inputsByPage.end());
}

Driver::Result Driver::Autoplay(ScriptLine& line) {
    std::optional<Condition> goal;
    // The goal stands before the seconds on the line and has to be read first.
    if (line.Take("until")) goal.emplace(line);
    const double seconds = line.Seconds();
    // Until then the records are not the save's, and might meet the goal by chance.
    StepUntil(kDefaultPatience, "end of the start-up", [&] { return session.GetGame().HasStarted(); });
    // Taken after the start-up, so the playing time is not shortened by it.
    const double start = session.GetEngine().Time();
    const auto played = [&] { return session.GetEngine().Time() - start; };

    GreedyPlayer player(session, hands);
    // The goal is looked at before the time, so one reached by the last action still counts, and
    // one that holds from the outset ends the play at 0 s.
    while (!(goal && goal->Holds(session.Records()))) {
        if (played() >= seconds) {
            // Without a goal, running out of time is the normal end; with one it is a failure. The
            // last action may run past the limit, and the answer gives the time really played.
            if (!goal) break;
            throw Failure(fmt::format("after {} s, {}", seconds, goal->Complaint(session.Records())));
        }
        player.Act();
    }
    return Json::Object{{"seconds", RoundToInt(played())}};
}

// `Execute` checks for errors after this command as well, so the new rule already applies to its
// own line.
Driver::Result Driver::AllowErrors(ScriptLine& line) {
    if (line.Take("none")) {
        session.ForbidErrors();
    } else {
        session.AllowErrors(line.AtEnd() ? "" : line.Word("TEXT"));
    }
    return {};
}

}  // namespace merrodale::playtest
