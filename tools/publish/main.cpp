/*
 * Passes three required folder arguments to PublishPacks and turns an exception from it into a
 * message on stderr and exit code 1. Of the three, `assets` alone is checked to exist beforehand.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/content/pack_bundle.h"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): only if an option is declared wrongly
    CLI::App app("Splits the assets into a slim release and the content packs that it downloads.");
    std::string assets;
    std::string slimAssets;
    std::string bundles;
    app.add_option("assets", assets, "The complete assets folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("slim", slimAssets, "A new folder for the assets to ship")->required();
    app.add_option("bundles", bundles, "A new folder for the files to serve at the content address")->required();
    // This macro returns from main itself on a bad argument or a request for help, so nothing is
    // published then.
    CLI11_PARSE(app, argc, argv);
    try {
        merrodale::PublishPacks(assets, slimAssets, bundles);
    } catch (const std::exception& error) {
        std::cerr << "merrodale-publish: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
