/*
 * Subscribes the save to two engine events when the component is created, with no per-frame work.
 */
#include "infrastructure/flow/application.h"

#include "engine/scene/engine.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

void Application::OnCreate() {
    GetEngine().appPaused.Subscribe(*this, [this] { storage.Save(); });
    GetEngine().appQuit.Subscribe(*this, [this] { storage.Save(); });
}

}  // namespace merrodale
