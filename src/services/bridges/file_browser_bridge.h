#pragma once

#include "services/bridges/browser_param.h"
#include "services/bridges/native_bridge.h"

namespace merrodale {

/// Asks the host to let the player pick files. The choice comes back as a message to FileBrowserSystem.
class FileBrowserBridge {
public:
    explicit FileBrowserBridge(NativeHost& host);

    void OpenFileBrowser(const BrowserParam& param) const;

private:
    NativeBridge bridge;
};

}  // namespace merrodale
