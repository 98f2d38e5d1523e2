#include "engine/storage/temporary_folder.h"

#include <cstdlib>

#include "engine/storage/durable_file.h"

namespace merrodale {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "merrodale-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw StorageError("cannot create the temporary folder " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace merrodale
