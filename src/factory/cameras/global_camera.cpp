/*
 * Creates the two lasting cameras, switches between them, and carries the town camera's position
 * and zoom to and from the stored data. ToSmallTownView restores both before it shows the town;
 * BackToWorld stores them, then refreshes the factory's grade and shows the factory. ShowPlace
 * keeps the flag and the cameras' active states in step.
 */
#include "factory/cameras/global_camera.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/world/world_taps.h"
#include "infrastructure/global_data_manager.h"
#include "modes/small_town/small_town_data.h"

namespace merrodale {

void GlobalCamera::OnCreate() {
    SceneSingleton::OnCreate();
    MainCamera = &AddCamera("MainCamera", kFactoryLayer);
    SmallTownCamera = &AddCamera("SmallTownCamera", kSmallTownLayer);
    ShowPlace(false);
}

void GlobalCamera::ResetListenerEnable() const {
    const bool isOn = globalData.StorageDataSo.SettingData.At(SETTING_TYPE::SFX);
    GetEngine().Service<Audio>().SetListenerVolume(isOn ? 1 : 0);
}

void GlobalCamera::UpdateCameraPostProcess() {
    const auto& profiles = cameraSo.PostProcessProfiles;
    // Reset first, so that the early return leaves the plain picture and not the grade of an
    // earlier level or map.
    MainCamera->grade = {};
    if (globalData.IsInWestWorld() || profiles.empty()) return;
    // With three profiles, level 1 takes the second, and level 5 is held to index 2. The list is
    // not empty here; otherwise the last index would be -1.
    const PostProcessProfile& profile = profiles.at(std::min(globalData.GetGameLevel(), std::ssize(profiles) - 1));
    MainCamera->grade = {profile.Filter, profile.Saturation, profile.Contrast};
}

void GlobalCamera::ToSmallTownView() {
    const SmallTownData& town = *globalData.StorageDataSo.SmallTownData;
    // A stored position of zero counts as none, and the camera then stays where it is.
    if (town.CameraPos != Vec3(0)) SmallTownCamera->GetNode().SetPosition(town.CameraPos);
    SmallTownCamera->orthographicSize = GetSmallTownCameraView();
    ShowPlace(true);
}

void GlobalCamera::BackToWorld() {
    globalData.StorageDataSo.SmallTownData->CameraPos = SmallTownCamera->GetNode().Position();
    // Must run before the task is replaced: it asks whether the scripted move is done, and a move
    // still under way keeps its passing zoom out of the stored data.
    SaveCameraView();
    smallTownViewChange = {};
    UpdateCameraPostProcess();
    ShowPlace(false);
}

void GlobalCamera::SaveCameraView() const {
    if (!smallTownViewChange.IsDone()) return;
    globalData.StorageDataSo.SmallTownData->CameraSize = SmallTownCamera->orthographicSize;
}

float GlobalCamera::GetSmallTownCameraView() const {
    const float saved = globalData.StorageDataSo.SmallTownData->CameraSize;
    // Zero or less means that no zoom has been stored, so the town opens at 19.
    return saved > 0 ? saved : kOriginSize;
}

Camera& GlobalCamera::AddCamera(std::string name, int layer) {
    Node& node = GetNode().AddChild(std::move(name));
    auto& camera = node.Add<Camera>();
    // One bit for each layer: layer 0 gives mask 1 and layer 1 gives mask 2, so neither camera
    // sees the other's place.
    camera.layerMask = 1U << layer;
    camera.orthographicSize = kOriginSize;
    node.Add<WorldTaps>(camera);
    return camera;
}

void GlobalCamera::ShowPlace(bool smallTown) {
    isInSmallTown = smallTown;
    MainCamera->SetActive(!smallTown);
    SmallTownCamera->SetActive(smallTown);
}

}  // namespace merrodale
