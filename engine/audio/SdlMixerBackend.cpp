// SDL2_mixer back end: one mixer channel per voice, clips decoded once into chunks.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

class SdlMixerBackend final : public AudioBackend {
public:
    ~SdlMixerBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [clip, entry] : chunks_) Mix_FreeChunk(entry.second);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const char* name() const override { return "sdl2_mixer"; }
    bool audible() const override { return true; }

    int Start(const AudioClipPtr& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return -1;
        const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) return -1;  // every channel busy: this voice runs silently
        Mix_Volume(ch, Level(volume));
        owner_[ch] = ++serial_;
        return Encode(ch, serial_);
    }
    void SetVolume(int h, float v) override {
        if (int ch = Channel(h); ch >= 0) Mix_Volume(ch, Level(v));
    }
    void Pause(int h) override {
        if (int ch = Channel(h); ch >= 0) Mix_Pause(ch);
    }
    void Resume(int h) override {
        if (int ch = Channel(h); ch >= 0) Mix_Resume(ch);
    }
    void Stop(int h) override {
        if (int ch = Channel(h); ch >= 0) {
            Mix_HaltChannel(ch);
            owner_[ch] = 0;
        }
    }
    bool Finished(int h) override {
        const int ch = Channel(h);
        return ch >= 0 && !Mix_Playing(ch) && !Mix_Paused(ch);
    }

private:
    static int Level(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
    // Handle = serial * kChannels + channel, so a reused channel never obeys a stale voice.
    static int Encode(int ch, int serial) { return (serial % (1 << 20)) * kChannels + ch; }
    int Channel(int h) const {
        if (h < 0) return -1;
        const int ch = h % kChannels;
        return Encode(ch, owner_[ch]) == h && owner_[ch] != 0 ? ch : -1;
    }
    Mix_Chunk* ChunkOf(const AudioClipPtr& clip) {
        if (!clip || clip->silent() || clip->bytes().empty()) return nullptr;
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end()) {
            if (!it->second.first.expired()) return it->second.second;
            Mix_FreeChunk(it->second.second);  // an older clip at the same address
            chunks_.erase(it);
        }
        SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes().data(), static_cast<int>(clip->bytes().size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            Log::Warning("[Audio] cannot decode \"" + clip->name() + "\": " + Mix_GetError());
            return nullptr;
        }
        chunks_[clip.get()] = {clip, chunk};
        return chunk;
    }

    std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, Mix_Chunk*>> chunks_;
    int owner_[kChannels] = {};
    int serial_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] no audio device (") + SDL_GetError() + "), running muted");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("[Audio] cannot open the mixer (") + Mix_GetError() + "), running muted");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlMixerBackend>();
}

}  // namespace engine
