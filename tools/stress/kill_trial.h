#pragma once

#include <filesystem>

namespace merrodale::stress {

/// A save takes this many steps, counting each system call's entry and its return.
inline constexpr int kStepsOfASave = 22;

enum class Survivor { OldSave, NewSave };

/// Launches the real `merrodale` program on a data folder that holds a save, asks it to quit, and kills it with SIGKILL
/// `step` steps after its save has created the temporary file. Then starts a game there. Throws playtest::Failure
/// unless that finds the old or the new state, whole.
Survivor KillWhileSaving(const std::filesystem::path& dataFolder, int step);

}  // namespace merrodale::stress
