/*
 * Reads the command line into the options and runs the desktop app with them; the exit code tells
 * the shell whether that worked.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "desktop/desktop_app.h"
#include "engine/core/build_info.h"
#include "engine/core/strings.h"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): only if an option is declared wrongly
    using namespace merrodale;

    DesktopApp::Options options;
    CLI::App commandLine("Merrodale, an idle factory game.");
    commandLine.set_version_flag("--version", fmt::format("Merrodale {}", build_info::Version()));
    commandLine.add_option("--data-dir", options.dataFolder,
                           "Where the save and the settings are kept (default: ~/.local/share/merrodale)");
    commandLine.add_option("--assets", options.assetFolder, "Another assets folder")->check(CLI::ExistingDirectory);
    commandLine.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    try {
        commandLine.parse(argc, argv);
        DesktopApp(options).Run();
        return 0;
    } catch (const CLI::Success& request) {
        // --help and --version also leave `parse` by an exception, which `exit` prints and turns
        // into code 0. CLI::Success is a std::exception too, so its handler must stand before the
        // general one.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "merrodale: {}\n", ReplaceAll(Trim(error.what()), "\n", " "));
        return 1;
    }
}
