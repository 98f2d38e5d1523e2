/*
 * Listens to the host's messages, picks out those addressed to this object and passes them to the
 * callback for a choice or a cancel. A choice is parsed from JSON first; a cancel carries nothing
 * further.
 */
#include "services/bridges/file_browser_system.h"

#include "infrastructure/native/native_host.h"
#include "services/outside_json.h"

namespace merrodale {

void FileSelectResult::Serialize(Archive& archive) {
    ARCHIVE(archive, path, mimeType, height, width);
}

void FileBrowserSystem::OnCreate() {
    SceneSingleton::OnCreate();
    host.messageSent.Subscribe(*this, [this](const NativeMessage& message) {
        // The channel carries messages for other objects too, such as SolanaSystem.
        if (message.objectName != kObjectName) return;
        if (message.method == "NativeFileSelect") NativeFileSelect(message.payload);
        if (message.method == "NativeFileSelectCancel") NativeFileSelectCancel();
    });
}

/// Both call a copy, since a callback may replace itself.
void FileBrowserSystem::NativeFileSelect(const std::string& data) const {
    LogDebug("NativeFileSelect: {}", data);
    // The JSON is read only when somebody is there to take it. Text that cannot be read still
    // reaches the callback, as an empty optional.
    if (const auto callback = FileSelectCallback) callback(ReadOutsideJson<std::vector<FileSelectResult>>(data));
}

void FileBrowserSystem::NativeFileSelectCancel() const {
    LogDebug("NativeFileSelectCancel");
    if (const auto callback = FileSelectCancelCallback) callback();
}

}  // namespace merrodale
