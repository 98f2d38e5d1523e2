#pragma once

#include <filesystem>
#include <string>

#include "stress/tour.h"

namespace merrodale::stress {

/// Something that the game never writes, such as a pipe or a link that leads nowhere, at one of the names that the
/// game reads or writes in its data folder.
struct OddEntry {
    /// Any number names one; they repeat after kOddEntries.
    explicit OddEntry(uint64_t number);

    std::string Description() const;

    int kind = 0;
    int name = 0;
};

/// What stands at a path, in enough detail to tell whether it was kept as it was: a small file with its bytes.
std::string DescribeEntry(const std::filesystem::path& path);

/// How many odd entries there are.
int OddEntries();

/// Starts the game on a folder that holds the rich save as both the save and the previous one, with the odd entry put
/// in its place. The start must not wait on it, the progress must outlast two saves and a restart, and a refused entry
/// must be kept as it was, beside it. Throws playtest::Failure otherwise.
void StartBeside(const RichSave& rich, const OddEntry& entry);

}  // namespace merrodale::stress
