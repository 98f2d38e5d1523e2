#pragma once

#include "engine/core/channel.h"
#include "engine/scene/component.h"

namespace merrodale {

class ButtonAdTicket;
class StorageDataSo;

/// The page that trades an advert for a spell of double speed.
class SpeedUp : public Component {
public:
    SpeedUp(StorageDataSo& storage, Channel<>& speedUpSE) : storage(storage), speedUpSE(speedUpSE) {}

    void OnEnable() override;
    void OnSpeedUp();
    /// Declines, which takes the offer off the menu.
    void OnClose();

    ButtonAdTicket* buttonAdTicket = nullptr;

private:
    StorageDataSo& storage;
    Channel<>& speedUpSE;
};

/// The page that trades an advert for a spell in which no driver sleeps.
class NoSleep : public Component {
public:
    NoSleep(StorageDataSo& storage, Channel<>& noSleepSE) : storage(storage), noSleepSE(noSleepSE) {}

    void OnEnable() override;
    void OnNoSleep();

    ButtonAdTicket* buttonAdTicket = nullptr;

private:
    StorageDataSo& storage;
    Channel<>& noSleepSE;
};

}  // namespace merrodale
