/*
 * Keeps a table of running voices, ages them by real time and passes their changes on to a back
 * end that may or may not sound. StartVoice records the play, opens a back end if none is set and
 * returns an id; the other voice calls look that id up and do nothing once the voice is gone. Two
 * frame hooks drive the rest: one advances positions at the end of a frame, the other mirrors the
 * application's pause. Timing never depends on the back end, so a voice with handle -1 runs and
 * ends like an audible one.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

struct Voice {
    AudioClipPtr clip;
    float volume = 1;
    bool muted = false;
    bool loop = false;
    // The voice's own pause. The application's pause is held apart in AudioState, so lifting one
    // does not lift the other.
    bool paused = false;
    double position = 0;
    int handle = -1;
};

struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    std::map<int, Voice> voices;
    std::vector<AudioPlayRecord> records;
    float volume = 1;
    int nextId = 0;
    int hookId = -1;
    int pauseHookId = -1;
    std::shared_ptr<int> hookToken;
    bool appPaused = false;  // every running voice held while the application is paused
};

AudioState& S() {
    return EngineContext::State<AudioState>();
}

void EnsureHook() {
    AudioState& s = S();
    // The hooks hold copies of the token. While one is registered the count is at least 2; if the
    // hook list is emptied elsewhere the count falls to 1, and the hooks are added again under new
    // ids.
    if (s.hookToken && s.hookToken.use_count() >= 2) return;
    if (s.hookId >= 0) FrameHooks::Remove(s.hookId);
    if (s.pauseHookId >= 0) FrameHooks::Remove(s.pauseHookId);
    s.hookToken = std::make_shared<int>(0);
    s.hookId = FrameHooks::Add(FramePhase::EndOfFrame, [token = s.hookToken] { Audio::Advance(Time::unscaledDeltaTime()); });
    // Input runs while paused too: the mixer falls silent with the application.
    s.pauseHookId = FrameHooks::Add(FramePhase::Input, [token = s.hookToken] { Audio::SetApplicationPaused(Application::IsPaused()); });
}

// OpenDevice installs the null back end when no device opens, so there is something to dereference
// on either path.
AudioBackend& Backend() {
    AudioState& s = S();
    if (!s.backend) {
        if (Application::IsHeadless())
            s.backend = std::make_unique<NullAudioBackend>();
        else
            Audio::OpenDevice();
    }
    return *s.backend;
}

float Level(const Voice& v) { return v.muted ? 0.0f : v.volume * S().volume; }

Voice* Find(int id) {
    auto it = S().voices.find(id);
    return it == S().voices.end() ? nullptr : &it->second;
}

}  // namespace

const std::vector<AudioPlayRecord>& AudioRecorder::Records() { return S().records; }
int AudioRecorder::CountOf(const std::string& clip) {
    return static_cast<int>(std::count_if(S().records.begin(), S().records.end(),
                                          [&](const AudioPlayRecord& r) { return r.clip == clip; }));
}
void AudioRecorder::Clear() { S().records.clear(); }

void Audio::UseNullBackend() { UseBackend(std::make_unique<NullAudioBackend>()); }

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    AudioState& s = S();
    if (s.backend)
        for (auto& [id, v] : s.voices) s.backend->Stop(v.handle);
    s.backend = std::move(backend);
    // Old handles mean nothing to the new back end. With -1 the voices keep their clocks and end
    // on time, but are not started again on it.
    for (auto& [id, v] : s.voices) v.handle = -1;  // keep running silently
}

bool Audio::OpenDevice() {
    std::unique_ptr<AudioBackend> b = OpenSdlMixerBackend();
    const bool ok = b != nullptr;
    UseBackend(ok ? std::move(b) : std::make_unique<NullAudioBackend>());
    if (ok) Log::Info("[Audio] mixer open");
    return ok;
}

const char* Audio::BackendName() { return Backend().name(); }
bool Audio::IsAudible() { return Backend().audible(); }

float Audio::volume() { return S().volume; }
void Audio::SetVolume(float v) {
    S().volume = std::clamp(v, 0.0f, 1.0f);
    for (auto& [id, voice] : S().voices) Backend().SetVolume(voice.handle, Level(voice));
}

void Audio::PlayOneShot(const AudioClipPtr& clip, float volume) {
    VoiceParams p;
    p.volume = std::clamp(volume, 0.0f, 1.0f);
    p.oneShot = true;
    StartVoice(clip, p);
}

int Audio::ActiveVoiceCount() { return static_cast<int>(S().voices.size()); }

void Audio::Advance(double seconds) {
    AudioState& s = S();
    if (s.voices.empty()) return;
    // StopVoice erases from the map, so ids are gathered first and stopped after the loop.
    std::vector<int> ended;
    for (auto& [id, v] : s.voices) {
        if (v.paused) continue;
        v.position += seconds;
        const double len = v.clip->length();
        if (v.loop) {
            // Wraps a looping voice: with a 2 s clip, 1.9 + 0.2 gives 2.1, kept as 0.1. A silent
            // clip has length 0 and skips this, since fmod by zero gives NaN.
            if (len > 0) v.position = std::fmod(v.position, len);
        } else if (v.position >= len) {
            ended.push_back(id);
            continue;
        }
        // The mixer may finish slightly before our clock does. A voice switched to looping after
        // its start is kept, although its channel has stopped.
        if (v.handle >= 0 && s.backend && s.backend->Finished(v.handle) && !v.loop) ended.push_back(id);
    }
    for (int id : ended) StopVoice(id);
}

void Audio::SetApplicationPaused(bool paused) {
    AudioState& s = S();
    // The input hook calls this over and over, so only a change reaches the mixer.
    if (s.appPaused == paused) return;
    s.appPaused = paused;
    if (!s.backend) return;
    for (auto& [id, v] : s.voices)
        if (!v.paused) {
            if (paused)
                s.backend->Pause(v.handle);
            else
                s.backend->Resume(v.handle);
        }
}

// nextId is left alone: an id still held by a source from before the reset can then never match a
// voice started later.
void Audio::Reset() {
    AudioState& s = S();
    if (s.backend)
        for (auto& [id, v] : s.voices) s.backend->Stop(v.handle);
    s.voices.clear();
    s.records.clear();
    s.backend.reset();
    s.volume = 1;
    s.appPaused = false;
}

int Audio::StartVoice(const AudioClipPtr& clip, const VoiceParams& p) {
    if (!clip) return 0;
    EnsureHook();
    AudioState& s = S();
    AudioPlayRecord r;
    r.clip = clip->name();
    r.time = Time::unscaledTime();
    r.frame = Time::frameCount();
    r.oneShot = p.oneShot;
    r.volume = p.volume;
    r.loop = p.loop;
    r.muted = p.muted;
    r.source = p.source;
    s.records.push_back(std::move(r));
    Voice v;
    v.clip = clip;
    v.volume = std::clamp(p.volume, 0.0f, 1.0f);
    v.muted = p.muted;
    v.loop = p.loop;
    v.handle = Backend().Start(clip, Level(v), p.loop);
    // A voice started during an application pause is held at once. Its own paused flag stays
    // false, so the end of that pause resumes it.
    if (s.appPaused) Backend().Pause(v.handle);
    // Ids start at 1, which leaves 0 free to mean "no voice".
    const int id = ++s.nextId;
    s.voices.emplace(id, std::move(v));
    return id;
}

bool Audio::VoiceActive(int id) { return Find(id) != nullptr; }
bool Audio::VoicePaused(int id) {
    const Voice* v = Find(id);
    return v && v->paused;
}
double Audio::VoiceTime(int id) {
    const Voice* v = Find(id);
    return v ? v->position : 0.0;
}

void Audio::PauseVoice(int id) {
    if (Voice* v = Find(id); v && !v->paused) {
        v->paused = true;
        Backend().Pause(v->handle);
    }
}

void Audio::ResumeVoice(int id) {
    if (Voice* v = Find(id); v && v->paused) {
        v->paused = false;
        // During an application pause only the flag is cleared; SetApplicationPaused(false) then
        // starts the sound.
        if (!S().appPaused) Backend().Resume(v->handle);
    }
}

void Audio::StopVoice(int id) {
    auto it = S().voices.find(id);
    if (it == S().voices.end()) return;
    // Reads the field instead of calling Backend(), so stopping a voice never opens a device.
    if (S().backend) S().backend->Stop(it->second.handle);
    S().voices.erase(it);
}

void Audio::SetVoiceVolume(int id, float volume, bool muted) {
    if (Voice* v = Find(id)) {
        v->volume = std::clamp(volume, 0.0f, 1.0f);
        v->muted = muted;
        Backend().SetVolume(v->handle, Level(*v));
    }
}

void Audio::SetVoiceLoop(int id, bool loop) {
    // The mixer keeps the loop count it started with; our timing follows the new flag.
    if (Voice* v = Find(id)) v->loop = loop;
}

}  // namespace engine
