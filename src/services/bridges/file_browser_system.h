#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/scene_singleton.h"

namespace merrodale {

class Archive;
class NativeHost;

struct FileSelectResult {
    void Serialize(Archive& archive);

    std::string path;
    std::string mimeType;
    int height = 0;
    int width = 0;
};

/// Where the file picker's answers arrive. Each goes to its callback, or is dropped while there is none.
class FileBrowserSystem : public SceneSingleton<FileBrowserSystem> {
public:
    static constexpr char kObjectName[] = "FileBrowserSystem";
    /// Nothing when the answer could not be read.
    using Files = std::optional<std::vector<FileSelectResult>>;

    explicit FileBrowserSystem(NativeHost& host) : host(host) {}
    void OnCreate() override;

    std::function<void(const Files&)> FileSelectCallback;
    std::function<void()> FileSelectCancelCallback;

private:
    void NativeFileSelect(const std::string& data) const;
    void NativeFileSelectCancel() const;

    NativeHost& host;
};

}  // namespace merrodale
