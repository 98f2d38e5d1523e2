#pragma once

#include "engine/content/asset_library.h"
#include "engine/core/build_info.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/scene_state.h"
#include "stress/save_mutator.h"
#include "stress/tour.h"

namespace merrodale::stress {

/// The save hub without a game around it.
class SaveLoader {
public:
    /// Whether the records of both maps in a file with this text pass.
    bool Loads(const std::string& text);

private:
    TemporaryFolder folder;
    AssetLibrary assets{build_info::ProjectRoot() / "assets"};
    SceneState sceneState;
    SystemClock clock;
    GlobalConfigDataManager config{assets, sceneState};
};

MutatedSave MutateSave(const RichSave& rich, uint64_t seed);

/// Starts the game on a mutated save, with the sound one as the previous file. Where the game accepts it, every place
/// is toured and the result must load again; where it does not, the file must be kept as it was, and the previous one
/// played. Throws playtest::Failure otherwise. Gives whether the save was accepted.
bool PlayMutatedSave(const RichSave& rich, const MutatedSave& mutated, uint64_t seed);

}  // namespace merrodale::stress
