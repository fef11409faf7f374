#pragma once
// Puts the online-time, offline-time and daily-refresh managers on the
// persistent "BasicComponent" object, so they run from the boot scene on and
// survive scene loads. Call once before the boot scene instantiates the template.
class TimeKeepers {
public:
    static void Register();
};
