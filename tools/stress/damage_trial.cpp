/*
 * Judges a mutated save twice, once with the bare save hub and once with the whole game, and
 * throws when the two disagree. The hub's verdict picks which outcome the game must show: the file
 * set aside and the previous one played, or the file kept in use and still loadable after a tour.
 * The same verdict is handed to the mutator while it makes the save.
 */
#include "stress/damage_trial.h"

#include <fstream>

#include "engine/storage/durable_file.h"
#include "engine/storage/save_store.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale::stress {

using playtest::Failure;

bool SaveLoader::Loads(const std::string& text) {
    const std::filesystem::path file = folder.Path() / "MERRODALE";
    // The stream is a temporary, so the text is flushed and closed before the store opens the
    // file. Opening it truncates, which lets one loader judge many texts in turn.
    std::ofstream(file, std::ios::binary) << text;
    const LogListener silence([](LogLevel, const std::string&) {});
    bool isDamaged = false;
    SaveStore store(file);
    StorageDataSo hub(store, sceneState, clock, config, [&](const std::string&) { isDamaged = true; });
    hub.Initialize();
    hub.ChangeStoreData(true);
    return !isDamaged;
}

MutatedSave MutateSave(const RichSave& rich, uint64_t seed) {
    SaveLoader loader;
    return SaveMutator(rich.records, seed, [&](const Json& records) { return loader.Loads(records.Dump()); }).Mutate();
}

bool PlayMutatedSave(const RichSave& rich, const MutatedSave& mutated, uint64_t seed) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "MERRODALE";
    std::ofstream(file, std::ios::binary) << mutated.text;
    std::ofstream(folder.Path() / "MERRODALE.previous") << rich.records.Dump();
    // An odd seed starts the game 900 seconds after the save's clock, an even one at that very
    // time: 7 % 2 * 900 is 900, 8 gives 0.
    const int64_t secondsAway = seed % 2 * 900;
    playtest::Driver driver({.dataFolder = folder.Path(), .clock = rich.clock + secondsAway, .seed = seed});
    driver.Run("until started");

    const std::filesystem::path kept = folder.Path() / "MERRODALE.damaged-1";
    SaveLoader loader;
    // Judged from the text in memory and in the loader's own folder, so the running game's files
    // are neither read nor changed.
    if (!loader.Loads(mutated.text)) {
        // Damage in either map sets the whole file aside, and the previous one is played: these records show which,
        // since neither the start nor the time away changes them, short of the machines' work under way.
        const auto isSteady = [](const std::string& key) {
            return key == "MACHINE_DATA" ||
                   (key.starts_with("ES3_CACHE_WEST_WORLD_") && key != "ES3_CACHE_WEST_WORLD_DATA");
        };
        const Json played = driver.session.Records();
        for (const auto& [key, record] : rich.records.AsObject()) {
            if (isSteady(key) && WithoutWorkUnderWay(played.At(key)) != WithoutWorkUnderWay(record)) {
                throw Failure("the previous file was not played: see " + key);
            }
        }
        driver.monkey.FindWayBack();
        driver.session.Quit();
        // An absent file compares unequal too, so this also catches a damaged save that was not
        // set aside at all.
        if (ReadFileIfPresent(kept) != mutated.text) throw Failure("the damaged file was not kept as it was");
        return false;
    }

    Tour(driver, 2);
    driver.session.Quit();
    if (Exists(kept)) throw Failure("a sound file was set aside");
    if (!loader.Loads(ReadFileIfPresent(file).value())) throw Failure("playing on made the save damaged");
    return true;
}

}  // namespace merrodale::stress
