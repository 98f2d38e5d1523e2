#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/random.h"

namespace merrodale::stress {

/// The text of a save file, and what was done to it.
struct MutatedSave {
    std::string text;
    std::string description;
};

/// Spoils a sound save in one of several ways, the same for the same seed. It picks among kinds of field, not among
/// values, so that a record that stands alone is hit as often as the hundreds of plots together.
class SaveMutator {
public:
    /// Whether the game would load a file that holds these records.
    using Loads = std::function<bool(const Json& records)>;

    SaveMutator(Json sound, uint64_t seed, Loads loads);

    MutatedSave Mutate();

private:
    MutatedSave CutShort();
    MutatedSave FlipBytes();
    MutatedSave NestDeeply();
    MutatedSave SpoilOneField();
    MutatedSave SpoilWhatLoads();

    /// Changes one kind of field in a record, and says how.
    std::string Spoil(const std::string& key, Json& record);
    void SpoilValue(Json& value);
    Json OddNumber();

    Json records;
    Random random;
    Loads loads;
    std::vector<std::string> keyOfEachKind;
};

}  // namespace merrodale::stress
