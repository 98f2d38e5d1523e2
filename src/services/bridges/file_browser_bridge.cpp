/*
 * Sends a picker request to the host as a single JSON text, through a static method, so the bridge
 * needs no field name.
 */
#include "services/bridges/file_browser_bridge.h"

#include "infrastructure/helpers/json_tool.h"

namespace merrodale {

FileBrowserBridge::FileBrowserBridge(NativeHost& host) : bridge(host, "com.orvane.file.browser.FileBrowserDelegate") {}

void FileBrowserBridge::OpenFileBrowser(const BrowserParam& param) const {
    bridge.CallStatic("openFileBrowser", {JsonTool::ObjectToJson(param)});
}

}  // namespace merrodale
