// SDL2_mixer back end: one mixer channel per voice, clips decoded once into chunks.
// The mixer library (and the decoders and synthesisers it brings) is loaded
// when the back end first opens, so a run that never opens it never maps it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/log/Log.h"
#include "engine/runtime/SharedLibrary.h"

namespace engine {

namespace {

// Also the base of the handle encoding and the size of owner_, so the mixer must never hand out a
// channel at or above it.
constexpr int kChannels = 32;

// The part of SDL2_mixer the back end calls.
struct MixerApi {
    // Must stay loaded as long as the pointers below are used. decltype takes only the types from
    // the SDL header, so naming the functions here creates no link to the library.
    std::unique_ptr<SharedLibrary> library;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;
};

std::unique_ptr<MixerApi> LoadMixer(std::initializer_list<const char*> names, std::string& error) {
    auto api = std::make_unique<MixerApi>();
    api->library = SharedLibrary::Open(names, error);
    const SharedLibrary* lib = api->library.get();
    if (!lib) return nullptr;
    // Stops at the first function that fails to bind, leaving error to describe that one.
    // Returning null then destroys the half-filled table together with its library.
    const bool ok = lib->Bind(api->Init, "Mix_Init", error) && lib->Bind(api->Quit, "Mix_Quit", error) &&
                    lib->Bind(api->OpenAudio, "Mix_OpenAudio", error) &&
                    lib->Bind(api->CloseAudio, "Mix_CloseAudio", error) &&
                    lib->Bind(api->AllocateChannels, "Mix_AllocateChannels", error) &&
                    lib->Bind(api->LoadWAV_RW, "Mix_LoadWAV_RW", error) &&
                    lib->Bind(api->FreeChunk, "Mix_FreeChunk", error) &&
                    lib->Bind(api->PlayChannelTimed, "Mix_PlayChannelTimed", error) &&
                    lib->Bind(api->Volume, "Mix_Volume", error) && lib->Bind(api->Pause, "Mix_Pause", error) &&
                    lib->Bind(api->Resume, "Mix_Resume", error) &&
                    lib->Bind(api->HaltChannel, "Mix_HaltChannel", error) &&
                    lib->Bind(api->Playing, "Mix_Playing", error) && lib->Bind(api->Paused, "Mix_Paused", error);
    if (!ok) return nullptr;
    return api;
}

// Loaded once and kept to the end of the process (a back end may still close
// the mixer while statics are destroyed); null, the reason logged once, when
// it cannot be loaded.
const MixerApi* Mixer() {
    // The static runs the load once, and a failure is remembered as well, so later opens return
    // null without another attempt or log line.
    static const MixerApi* const api = [] {
        std::string error;
        auto loaded = LoadMixer({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, error);
        if (!loaded) Log::Error("[Audio] cannot load the mixer library (" + error + "); sound is off");
        return loaded.release();
    }();
    return api;
}

class SdlMixerBackend final : public AudioBackend {
public:
    explicit SdlMixerBackend(const MixerApi& mix) : mix_(mix) {}
    ~SdlMixerBackend() override {
        // Playback is halted before the chunks are freed, since a playing channel still reads its
        // chunk. The remaining calls undo OpenSdlMixerBackend in reverse order.
        mix_.HaltChannel(-1);
        for (auto& [clip, entry] : chunks_) mix_.FreeChunk(entry.second);
        mix_.CloseAudio();
        mix_.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const char* name() const override { return "sdl2_mixer"; }
    bool audible() const override { return true; }

    int Start(const AudioClipPtr& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return -1;
        // Takes the first free channel. Loop count -1 repeats without end, 0 plays once, and the
        // last -1 sets no time limit.
        const int ch = mix_.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
        if (ch < 0) return -1;  // every channel busy: this voice runs silently
        mix_.Volume(ch, Level(volume));
        // A new serial for each start makes handles from the channel's earlier voices stale.
        owner_[ch] = ++serial_;
        return Encode(ch, serial_);
    }
    void SetVolume(int h, float v) override {
        if (int ch = Channel(h); ch >= 0) mix_.Volume(ch, Level(v));
    }
    void Pause(int h) override {
        if (int ch = Channel(h); ch >= 0) mix_.Pause(ch);
    }
    void Resume(int h) override {
        if (int ch = Channel(h); ch >= 0) mix_.Resume(ch);
    }
    void Stop(int h) override {
        if (int ch = Channel(h); ch >= 0) {
            mix_.HaltChannel(ch);
            owner_[ch] = 0;
        }
    }
    bool Finished(int h) override {
        const int ch = Channel(h);
        // A stale or negative handle answers false: the channel may belong to another voice by
        // now, whose state says nothing about this one.
        return ch >= 0 && !mix_.Playing(ch) && !mix_.Paused(ch);
    }

private:
    // Maps 0..1 to the mixer's 0..128, rounding to nearest: 0.25 gives 32.
    static int Level(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
    // Handle = serial * kChannels + channel, so a reused channel never obeys a stale voice.
    static int Encode(int ch, int serial) { return (serial % (1 << 20)) * kChannels + ch; }
    int Channel(int h) const {
        if (h < 0) return -1;
        const int ch = h % kChannels;
        // Handle 101 names channel 5 and is valid while owner_[5] is 3. Once serial 9 starts there
        // the channel's handle is 293, so 101 yields -1. Owner 0 means stopped or never used.
        return Encode(ch, owner_[ch]) == h && owner_[ch] != 0 ? ch : -1;
    }
    Mix_Chunk* ChunkOf(const AudioClipPtr& clip) {
        // bytes() may read the file at this point, so a silent clip is ruled out first. An empty
        // buffer means that the read failed.
        if (!clip || clip->silent() || clip->bytes().empty()) return nullptr;
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end()) {
            // The key is a bare address, which a new clip can reuse after the old one dies. The
            // weak pointer tells the two apart without keeping the clip alive.
            if (!it->second.first.expired()) return it->second.second;
            mix_.FreeChunk(it->second.second);  // an older clip at the same address
            chunks_.erase(it);
        }
        // The stream reads the clip's buffer in place. The 1 passed to LoadWAV_RW makes the mixer
        // close the stream, so it is not freed here.
        SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes().data(), static_cast<int>(clip->bytes().size()));
        Mix_Chunk* chunk = rw ? mix_.LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            Log::Warning("[Audio] cannot decode \"" + clip->name() + "\": " + Mix_GetError());
            return nullptr;
        }
        chunks_[clip.get()] = {clip, chunk};
        return chunk;
    }

    const MixerApi& mix_;
    std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, Mix_Chunk*>> chunks_;
    // Serial of the voice last started on each channel. It stays set when a sound ends by itself,
    // so that Finished can still recognise the handle.
    int owner_[kChannels] = {};
    int serial_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlMixerBackend() {
    const MixerApi* mix = Mixer();
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] no audio device (") + SDL_GetError() + "), running muted");
        return nullptr;
    }
    // The result is not checked: without Ogg support WAV clips still play, and an Ogg clip fails
    // in ChunkOf with a warning.
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("[Audio] cannot open the mixer (") + Mix_GetError() + "), running muted");
        // Undoes the two steps above, since no back end exists whose destructor would do it.
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Must come before the first Start; it makes the mixer's channel numbers match owner_.
    mix->AllocateChannels(kChannels);
    return std::make_unique<SdlMixerBackend>(*mix);
}

bool CanLoadMixerLibrary(std::initializer_list<const char*> names, std::string& error) {
    // The table is a temporary, released again on return; the one kept by Mixer() is not touched.
    return LoadMixer(names, error) != nullptr;
}

}  // namespace engine
