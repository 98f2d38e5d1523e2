/*
 * Turns a command line into one played script and an exit code: 0 when the driver reports success,
 * 1 when it does not or when anything throws. CommandLine collects the options and the script's
 * name, partly from the script itself, and Play then opens the script and builds the driver. The
 * options have to be complete by then, since the driver is constructed from them.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/core/build_info.h"
#include "playtest/driver.h"

namespace {

using namespace merrodale;

constexpr std::string_view kArgsMark = "# args:";

class CommandLine {
public:
    CommandLine() {
        // Has to come before the options are added, since they take their defaults when they are
        // created. A repeated option then counts with its last value instead of being an error.
        app.option_defaults()->take_last();
        app.set_version_flag("--version", std::string(build_info::Version()));
        app.add_option("--data-dir", options.dataFolder, "The data folder (default: a fresh temporary one)");
        app.add_option("--save", options.save, "A file to copy in as the save")->check(CLI::ExistingFile);
        app.add_option("--assets", options.assets, "Another assets folder")->check(CLI::ExistingDirectory);
        app.add_option("--clock", options.clock, "The Unix time at the start")->check(CLI::Range(0LL, 1LL << 37));
        app.add_option("--seed", options.seed, "The seed of the game's and the monkey's random draws");
        app.add_option_function<std::string>(
            "--size", [this](const std::string& text) { SetSize(text); },
            "The picture's size in pixels, WxH (default: 540x960)");
        app.add_flag("--debug", options.debug, "Turn the debug-build flag on");
        app.add_flag("--verbose", options.verbose, "Copy the game's log to standard error");
        app.add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();
    }

    // A script file's first line may give options of its own, which those on the command line override.
    void Parse(int argc, char** argv) {
        // This pass finds the script's name. For a first line of "# args: --seed 7" the next pass
        // reads "--seed 7 -", where the dash fills the required SCRIPT. The last pass restores the
        // real name and overrides what the command line gives again; the rest keeps the script's
        // values.
        app.parse(argc, argv);
        std::string firstLine;
        if (script != "-") std::getline(std::ifstream(script), firstLine);
        if (!firstLine.starts_with(kArgsMark)) return;
        app.parse(firstLine.substr(kArgsMark.size()) + " -");
        app.parse(argc, argv);
    }

    CLI::App app{"Plays Merrodale from a script, with a simulated clock and no display. See docs/playtest.md."};
    playtest::Options options;
    std::string script;

private:
    void SetSize(const std::string& text) {
        std::istringstream words(text);
        char by = 0;
        words >> options.size.x >> by >> options.size.y;
        const auto [least, most] = std::minmax(options.size.x, options.size.y);
        // "540x960" passes: the stream ends right after the second number. "540x960px" leaves text
        // unread, so eof() is false and it is refused.
        if (!words || !words.eof() || by != 'x' || least < 64 || most > 4096) {
            throw CLI::ValidationError("--size", "expected WxH, each from 64 to 4096");
        }
    }
};

bool Play(const playtest::Options& options, const std::string& script) {
    std::ifstream file;
    if (script != "-") {
        file.open(script);
        // On some platforms a directory opens like a file, so it is ruled out separately.
        if (!file || std::filesystem::is_directory(script))
            throw std::runtime_error("cannot read the script " + script);
    }
    playtest::Driver driver(options);
    return driver.RunScript(script == "-" ? std::cin : file, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): only if an option is declared wrongly
    CommandLine commandLine;
    try {
        commandLine.Parse(argc, argv);
        return Play(commandLine.options, commandLine.script) ? 0 : 1;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions too. CLI::Success is also a
        // std::exception, so this handler has to stand first.
        return commandLine.app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "merrodale-playtest: {}\n", error.what());
        return 1;
    }
}
