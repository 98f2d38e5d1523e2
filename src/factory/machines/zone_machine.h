#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/channel.h"
#include "engine/scene/component.h"
#include "factory/factory_models.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class AudioSource;
class GuideSo;
class MachineSo;
class Slider;
class StorageDataSo;
class Text;
class TimelineManualSignalTrigger;
struct MachineStateObject;
struct ZoneStoreStateObject;

/// One machine in the world. Once built it repeats one cycle: take a unit from its source store, put one into its
/// target, pay. The cycle is the "work" clip of its model, which the machine clocks by hand, and whose signals time the
/// three steps. A cycle under way is saved only as the unit that it holds, which the first cycle after a start works
/// up.
class ZoneMachine : public Component {
public:
    struct Needs {
        const StorageDataSo& storage;
        MachineSo& machineSo;
        GuideSo& guideSo;
        Channel<>& zoneStoreUpdatedSE;
        FactoryModels models;
        /// Puts a hired manager's figure on the post.
        std::function<void(Node& post, MANAGER_TYPE manager)> placeManager;
    };

    explicit ZoneMachine(Needs needs) : needs(std::move(needs)) {}

    void Initialize(MACHINE_TYPE machineType);
    void OnUpdate(float deltaTime) override;

    /// Starts a cycle if the machine is idle, has goods and has room.
    void CheckAndSetMachineAsWork();
    bool IsWorking() const { return isWork; }
    MACHINE_TYPE GetMachineType() const { return type; }
    ZoneStoreStateObject& GetFromStore() const { return *fromStore; }
    ZoneStoreStateObject& GetTargetStore() const { return *targetStore; }

    /// Each of these brings one thing that the machine shows up to date with the records.
    void CheckAndUnlock();
    void CheckAppearance();
    void OnUpdateMachineLevel();
    void UpdateMachineSpeed();
    void CheckManager();
    /// Finds the machine's pad in the world scene, which may have been reloaded.
    void ResetMark();

    // Set by the layout.
    Node* label = nullptr;
    Text* textMachineLevel = nullptr;
    Slider* cycleBar = nullptr;
    /// Says that the machine can be built now.
    Node* infoObj = nullptr;
    /// What fills the site until it is on offer.
    Node* cover = nullptr;
    Node* effectSpeed = nullptr;
    Node* managerPost = nullptr;
    AudioSource* audioSource = nullptr;

private:
    void SetMark(Node* pad);
    void SetAppearance(int level);
    void OnMachineProductPush();
    void OnMachineProductPop();
    void OnMachineFinish();

    Needs needs;
    MACHINE_TYPE type{};
    std::shared_ptr<MachineStateObject> record;
    std::shared_ptr<ZoneStoreStateObject> fromStore;
    std::shared_ptr<ZoneStoreStateObject> targetStore;
    Handle<Node> markBG;
    /// Of the current look; null until the machine is built.
    TimelineManualSignalTrigger* timeline = nullptr;
    int appearance = -1;
    /// Not yet seen built in this scene.
    bool isLocked = true;
    bool isWork = false;
    /// This cycle has taken its unit, and has put its unit.
    bool isPush = false;
    bool isPop = false;
    bool hasManager = false;
};

}  // namespace merrodale
