/*
 * Prepares the process when the first scene starts and then loads the persistent scene, whose
 * start-up takes over and unloads this one.
 */
#include "infrastructure/flow/scene_initialization.h"

#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/scene_names.h"
#include "infrastructure/flow/app_service.h"

namespace merrodale {
namespace {

constexpr char kFirstLoadingKey[] = "first_loading";
constexpr int kFrameRate = 60;
constexpr int kLowEndFrameRate = 45;

}  // namespace

void SceneInitialization::OnStart() {
    // Read before the key is written below, so only a launch that finds no key shows the text.
    const bool isFirstLaunch = !preferences.HasKey(kFirstLoadingKey);
    objLoading->SetActive(isFirstLaunch);
    if (isFirstLaunch) preferences.SetInt(kFirstLoadingKey, 1);

    eventLog.EventLog("game_initialize");
    const bool isLowEnd = AppService::IsLowEndDevice(platform.Device());
    platform.SetTargetFrameRate(isLowEnd ? kLowEndFrameRate : kFrameRate);
    // Low-end devices get both savings together: 45 frames a second instead of 60, and cached
    // shadows.
    if (isLowEnd) GetEngine().Service<Renderer>().SetShadowQuality(ShadowQuality::kCached);
    platform.SetKeepScreenAwake(true);
    platform.SetRunInBackground(true);

    GetEngine().Scenes().LoadScene(CommonType::SCENE_NAME_PERSISTENCE);
}

}  // namespace merrodale
