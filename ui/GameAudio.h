#pragma once
// Puts the game's sound on the persistent "BasicComponent" object: the audio
// manager with the chapter tracks, the effect catalogue with its clips, the
// haptics switch, and the "SoundPoint" pool template. Call once before the boot
// scene instantiates the template.
class GameAudio {
public:
    static void Register();
};
