/*
 * Rotates the transform on the fixed step in one of two modes, picked by type, which Init sets and
 * the begin methods leave alone. Active mode turns on without end and checks after each step
 * whether a side was reached. Passive mode counts its turn in currentRotation and rests at 45
 * degrees until BeginRotatePassive zeroes the count.
 */
#include "battle/GearRotateHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace {
constexpr float kPassiveStep = 45.0f;
constexpr float kPassiveSpeed = 236.8421f;  // 45 degrees in 0.19 s

float SignOf(GearRotateDir dir) { return dir == GearRotateDir::CounterClockwise ? 1.0f : -1.0f; }
}  // namespace

void GearRotateHandler::BeginRotateActive(GearRotateDir rotateDir, float speed,
                                          std::function<void(Direction)> trigger) {
    dir = rotateDir;
    isRotating = true;
    // Seconds per turn become degrees per second: 4 gives 90. Zero or less gives a standstill
    // instead of a division by zero.
    rotationAngle = speed > 0.0f ? 360.0f / speed : 0.0f;
    onTrigger = std::move(trigger);
    rotationSign = SignOf(rotateDir);
    // Forgetting the last side lets the one the gear already points to fire again after a restart.
    hasTrigger = false;
}

void GearRotateHandler::BeginRotatePassive(GearRotateDir rotateDir) {
    dir = rotateDir;
    isRotating = true;
    rotationAngle = kPassiveSpeed;
    rotationSign = SignOf(rotateDir);
    currentRotation = 0.0f;
}

void GearRotateHandler::ChangeSpeed(float speed) { rotationAngle = speed > 0.0f ? 360.0f / speed : 0.0f; }

bool GearRotateHandler::SideOfAngle(float a, float off, Direction& side) {
    // Right straddles the wrap at 360: with off 2 it covers 358 up to 360 and 0 to 2, hence two
    // tests joined by "or".
    if (a >= 360.0f - off || a <= off) side = Direction::Right;
    else if (a >= 90.0f - off && a <= 90.0f + off) side = Direction::Up;
    else if (a >= 180.0f - off && a <= 180.0f + off) side = Direction::Left;
    else if (a >= 270.0f - off && a <= 270.0f + off) side = Direction::Down;
    else return false;
    return true;
}

void GearRotateHandler::CheckTrigger(float angleOffset) {
    // The step just turned serves as tolerance, so a quick gear cannot jump over a side. With
    // steps of 1.8, Up spans 88.2 to 91.8.
    const float off = std::fabs(angleOffset);
    float a = std::fmod(transform()->eulerAngles().z, 360.0f);
    if (a < 0.0f) a += 360.0f;
    Direction side;
    if (!SideOfAngle(a, off, side)) return;
    // Two steps in a row can land in that window, such as 89 and 90.8; the second is dropped here.
    if (hasTrigger && side == lastTriggerDir) return;
    hasTrigger = true;
    lastTriggerDir = side;
    if (onTrigger) onTrigger(side);
}

void GearRotateHandler::FixedUpdate() {
    if (!isRotating) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (type == GearRotateType::Active) {
        const float step = rotationAngle * dt * rotationSign;
        transform()->Rotate(step);
        CheckTrigger(step);
    } else if (currentRotation < kPassiveStep) {
        // Trims the last step so the turn ends on 45 degrees. At 0.02 s a step is about 4.74, so
        // nine steps give 42.63 and the tenth adds 2.37.
        const float step = std::min(rotationAngle * dt, kPassiveStep - currentRotation);
        transform()->Rotate(step * rotationSign);
        currentRotation += step;
    }
}
