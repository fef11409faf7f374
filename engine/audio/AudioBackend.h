#pragma once
// Where voices sound. The audio system keeps every voice's state and timing
// itself; a back end only makes them audible. The null back end (headless,
// tests, or no audio device) makes nothing audible.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual bool audible() const = 0;
    // Starts a voice; a back-end handle >= 0, or -1 when it cannot sound (it still runs silently).
    virtual int Start(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int handle, float volume) = 0;
    virtual void Pause(int handle) = 0;
    virtual void Resume(int handle) = 0;
    virtual void Stop(int handle) = 0;
    // The mixer ended the voice on its own (end of a non-looping clip).
    virtual bool Finished(int handle) = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    bool audible() const override { return false; }
    int Start(const AudioClipPtr&, float, bool) override { return -1; }
    void SetVolume(int, float) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int) override {}
    bool Finished(int) override { return false; }
};

// SDL2_mixer, loaded on first open. Fails (returns null) when the library
// cannot be loaded (logged once) or no audio device can be opened.
std::unique_ptr<AudioBackend> OpenSdlMixerBackend();
// Whether a mixer library of one of these names loads with every function the
// back end calls; `error` says why not.
bool CanLoadMixerLibrary(std::initializer_list<const char*> names, std::string& error);

}  // namespace engine
