#pragma once

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "factory/vehicles/wheels.h"

namespace merrodale {

/// The clips of a truck's driver.
NAMED_ENUM(CarAnimState, IdleInCar, IdleOutCar, GetIn, GetDown);

/// The moving parts of a truck's or a bus's model: its wheels and, on a truck, the load marks and the driver.
class BusWheel : public Wheels {
public:
    /// One frame of steering towards a heading, and of rolling.
    void ChangeBusFrontWheels(Quat heading, bool isReversing);
    /// Shows as many load marks as the share of the order, from 0 to 1, fills completely.
    void SetProcess(float process) const;
    void PlayAnim(CarAnimState clip) const;

    /// A truck has load marks and a driver who gets out; the guests' bus has neither.
    bool isOrderBus() const { return fullObject != nullptr; }

    void OnCreate() override;

private:
    static constexpr float autoRotateSpeed = 20;
    static constexpr float rotateSpeed = 20;

    Node* fullObject = nullptr;
};

}  // namespace merrodale
