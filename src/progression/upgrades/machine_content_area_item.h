/*
 * Declares the catalogue card of a single machine, which the page refreshes, asks about its red
 * dot and forwards a press of the build button to.
 */
#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class ButtonCoinPurchase;
class GlobalConfigDataManager;
class Image;
class MachineSo;
class Text;

/// One machine in the catalogue: built, for sale, or waiting for something else.
class MachineContentAreaItem : public Component {
public:
    // Held by reference, so these objects must outlive the card.
    struct Links {
        MachineSo& machineSo;
        const GlobalConfigDataManager& config;
        CameraViewChangeSE& cameraViewChangeSE;
        Channel<>& zoneMachineUpdatedSE;
    };

    MachineContentAreaItem(Links links, MACHINE_TYPE type) : links(links), type(type) {}

    void OnRefresh();
    void OnUnlock();
    bool CanPurchase() const;

    // Filled in by the page layout. OnRefresh uses them without a null test, so the layout must be
    // complete before the first refresh.
    Image* imageIcon = nullptr;
    Text* textDesc = nullptr;
    Text* textLockedDesc = nullptr;
    ButtonCoinPurchase* buttonCoinPurchase = nullptr;
    Node* objLocked = nullptr;

private:
    Links links;
    MACHINE_TYPE type;
};

}  // namespace merrodale
