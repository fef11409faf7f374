#pragma once
// Turns the object it sits on (a gear's picture) on the fixed step. A power gear
// spins by itself and reports each quarter turn with the side it points to; a
// driven gear turns one 45-degree step when begun.
#include <functional>

#include "battle/GearConfig.h"
#include "engine/scene/Component.h"

enum class GearRotateType { Active = 0, Passive = 1 };
enum class GearRotateDir { Clockwise = 0, CounterClockwise = 1 };

class GearRotateHandler : public engine::Component {
    GF_COMPONENT(GearRotateHandler, "GearRotateHandler")

public:
    GearRotateType type = GearRotateType::Passive;
    float rotationSign = 1.0f;  // +1 counter-clockwise, -1 clockwise
    GearRotateDir dir = GearRotateDir::CounterClockwise;
    bool isRotating = false;
    float rotationAngle = 0.0f;    // degrees per second
    float currentRotation = 0.0f;  // degrees of the current passive step
    bool hasTrigger = false;
    Direction lastTriggerDir = Direction::Right;
    std::function<void(Direction)> onTrigger;

    void Init(GearRotateType rotateType) { type = rotateType; }
    // speed: seconds per full turn.
    void BeginRotateActive(GearRotateDir rotateDir, float speed, std::function<void(Direction)> trigger);
    void BeginRotatePassive(GearRotateDir rotateDir);
    void ChangeSpeed(float speed);
    // Fires onTrigger when the object points within `angleOffset` degrees of a side
    // other than the last one fired.
    void CheckTrigger(float angleOffset);
    // The side (if any) a world angle in [0, 360) points to, within `off` degrees.
    static bool SideOfAngle(float angle, float off, Direction& side);

protected:
    void FixedUpdate() override;
};
