#pragma once
// The audio system: voices (a source's track, one-shots), their play state and
// timing, the back end that makes them audible, and the record of every play.
//
// Back end: headless runs use the null back end; a window opens SDL2_mixer on
// first use and, if no device opens, runs muted (one warning) and never fails.
// Either way voices keep their state: a non-looping voice ends once its clip's
// length has run in real time (frames advance it at the end of each frame, so
// it stands still while the application is paused).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// One play, as tests read it.
struct AudioPlayRecord {
    std::string clip;      // clip name
    float time = 0;        // Time::unscaledTime() at the call
    int64_t frame = 0;     // Time::frameCount() at the call
    bool oneShot = false;  // PlayOneShot / PlayClipAtPoint, else a source's Play
    float volume = 1;      // effective volume (source volume x scale)
    bool loop = false;
    bool muted = false;    // the source was muted
    std::string source;    // path of the source's object ("" without a source)
};

class AudioRecorder {
public:
    static const std::vector<AudioPlayRecord>& Records();
    static int CountOf(const std::string& clipName);
    static void Clear();
};

class Audio {
public:
    // Picks the back end now (otherwise on first play).
    static void UseNullBackend();
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    // SDL2_mixer, falling back to muted null; true when audible.
    static bool OpenDevice();
    static const char* BackendName();
    static bool IsAudible();

    // Listener volume 0..1 over every voice.
    static float volume();
    static void SetVolume(float v);

    // A one-shot with no source (PlayClipAtPoint).
    static void PlayOneShot(const AudioClipPtr& clip, float volume = 1);
    static int ActiveVoiceCount();
    // Advances voice timing by real seconds (the frame hook calls it).
    static void Advance(double seconds);
    // While the application is paused the mixer holds every voice (a frame
    // hook follows Application::IsPaused()); voice states do not change.
    static void SetApplicationPaused(bool paused);
    // Stops every voice, forgets the back end and the record (tests, shutdown).
    static void Reset();

    // ---- voices (AudioSource) ----
    struct VoiceParams {
        float volume = 1;
        bool muted = false;
        bool loop = false;
        bool oneShot = false;
        std::string source;
    };
    // 0 for a null clip.
    static int StartVoice(const AudioClipPtr& clip, const VoiceParams& params);
    static bool VoiceActive(int id);   // started and not ended or stopped
    static bool VoicePaused(int id);
    static double VoiceTime(int id);
    static void PauseVoice(int id);
    static void ResumeVoice(int id);
    static void StopVoice(int id);
    static void SetVoiceVolume(int id, float volume, bool muted);
    static void SetVoiceLoop(int id, bool loop);
};

}  // namespace engine
