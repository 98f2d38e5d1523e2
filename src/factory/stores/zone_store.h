#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "factory/factory_models.h"
#include "infrastructure/channels/effect_channels.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class GlobalDataManager;
class GuideSo;
class ModelInstances;
struct ZoneStoreStateObject;

/// One store in the world: the stack that shows its saved amount, and the two places where vehicles stop at it. It
/// stays bound to the record that it started with, so a factory that is being torn down cannot touch its successor's.
class ZoneStore : public Component {
public:
    static constexpr float PRODUCT_MODEL_LENGTH = 0.7f;
    static constexpr float PRODUCT_MODEL_WIDTH = 0.7f;
    static constexpr float PRODUCT_MODEL_HEIGHT = 0.65f;

    struct Needs {
        GlobalDataManager& globalData;
        GuideSo& guideSo;
        GameEffectManagerSE& effectSE;
        FactoryModels models;
    };

    explicit ZoneStore(Needs needs) : needs(needs) {}

    void Initialize(ZONE_STORE_TYPE type, const plan::Store& place);
    /// Puts the store's origin at an upright placement.
    void MoveTo(Vec3 position, Quat rotation);

    /// Adds one unit as a vehicle does, which the tutorial watches for at the bag shelf.
    bool TryIncrAmount();
    /// Redraws the stack. With `showEffect`, each unit that has just appeared lands with a puff.
    void OnRefresh(bool showEffect);
    /// Shows the store's floor mark exactly while it is in use, finding it anew: the world scene may have been
    /// reloaded.
    void CheckUsed();

    /// The model of one unit; empty for a store that shows none.
    const std::string& ProductModel() const { return productTemplate; }

    ZONE_STORE_TYPE ZoneStoreType{};
    std::shared_ptr<merrodale::ZoneStoreStateObject> ZoneStoreStateObject;
    /// Vehicles unload at the store's position plus `inPoint`, and load at its position plus `outPoint`.
    Vec3 inPoint{0};
    Vec3 outPoint{0};

private:
    void SetMark(Node* mark) { markBG = mark; }
    void ShowMark(bool isShown) const;
    void InitializeAllProduct(const plan::Store& place);

    Needs needs;
    Handle<Node> markBG;
    std::string productTemplate;
    ModelInstances* products = nullptr;
    /// Where each unit goes, in the order that the stack fills.
    std::vector<Vec3> slots;
};

}  // namespace merrodale
