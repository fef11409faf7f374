#pragma once
// Base of a registered game system: lives in the application root's registry for
// the whole process and keeps its state across scene loads.

class PelSystem {
public:
    virtual ~PelSystem() = default;
    // Run once, inside the registration.
    virtual void Init() = 0;
    // Run when the system is unregistered.
    virtual void Destroy() = 0;
};
