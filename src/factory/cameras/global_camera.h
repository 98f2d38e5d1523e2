#pragma once

#include "engine/core/task.h"
#include "factory/cameras/camera_so.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class Camera;
class GlobalDataManager;

/// The two cameras that last for the whole run, one for the factories and one for the small town, of which one shows at
/// a time. The factory stays loaded during a town visit, so each camera sees only its own place's layer.
class GlobalCamera : public SceneSingleton<GlobalCamera> {
public:
    static constexpr int kFactoryLayer = 0;
    static constexpr int kSmallTownLayer = 1;
    /// The orthographic size that a factory is normally seen at.
    static constexpr float kOriginSize = 19;

    GlobalCamera(const GlobalDataManager& globalData, CameraSo cameraSo)
        : globalData(globalData), cameraSo(std::move(cameraSo)) {}

    void OnCreate() override;

    /// Turns all sound on or off, as the player has set.
    void ResetListenerEnable() const;
    /// Gives the factory's picture the look of its level; Daru Direv has none.
    void UpdateCameraPostProcess();

    /// The town's camera comes back as it was left.
    void ToSmallTownView();
    void BackToWorld();
    /// Saves the town camera's zoom, which `GetSmallTownCameraView` then answers.
    void SaveCameraView() const;
    float GetSmallTownCameraView() const;

    Camera* MainCamera = nullptr;
    Camera* SmallTownCamera = nullptr;
    bool isInSmallTown = false;
    /// The town camera's latest scripted move. While it runs the zoom is not the player's, and is not saved.
    Task<> smallTownViewChange;

private:
    Camera& AddCamera(std::string name, int layer);
    void ShowPlace(bool smallTown);

    const GlobalDataManager& globalData;
    CameraSo cameraSo;
};

}  // namespace merrodale
