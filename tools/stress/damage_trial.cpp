#include "stress/damage_trial.h"

#include <fstream>

#include "engine/storage/durable_file.h"
#include "engine/storage/save_store.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale::stress {

using playtest::Failure;

bool SaveLoader::Loads(const std::string& text) {
    const std::filesystem::path file = folder.Path() / "MERRODALE";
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
    const int64_t secondsAway = seed % 2 * 900;
    playtest::Driver driver({.dataFolder = folder.Path(), .clock = rich.clock + secondsAway, .seed = seed});
    driver.Run("until started");

    const std::filesystem::path kept = folder.Path() / "MERRODALE.damaged-1";
    if (exists(kept)) {
        driver.Run("expect GAME_DATA/RebuildLevel == " + rich.records.At("GAME_DATA").At("RebuildLevel").Dump());
        driver.monkey.FindWayBack();
        driver.session.Quit();
        if (ReadFileIfPresent(kept) != mutated.text) throw Failure("the damaged file was not kept as it was");
        return false;
    }

    SaveLoader loader;
    const bool hasSoundWest = loader.Loads(mutated.text);
    // Before the factory's pages, which could end the cycle and so forget that map's records unread.
    if (!hasSoundWest) GoTo(driver, Place::DaruDirev);
    if (exists(kept) == hasSoundWest) throw Failure("no copy of Daru Direv's damaged records was kept");
    Tour(driver, 2);
    driver.session.Quit();
    if (!loader.Loads(ReadFileIfPresent(file).value())) throw Failure("playing on made the save damaged");
    return hasSoundWest;
}

}  // namespace merrodale::stress
