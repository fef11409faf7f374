/*
 * Plays sounds and music by text id and keeps the sound, music and vibration switches in the
 * preferences. Ids become clips in findAudioClipById, which searches the table built by
 * ScriptableAudioConfig::Load and remembers the answer. Init restores the switches and assigns
 * sources to the regular sounds; an id without such a source is played by PlayRegularSound as a
 * plain sound. The sound switch is tested on each play, whereas the music switch acts by muting
 * the music source.
 */
#include "shell/AudioManager.h"

#include "engine/formats/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"

namespace Quillet {

// The result is never null: a missing or malformed table gives an empty config, and a bad row is
// skipped while the rest still load.
std::shared_ptr<const ScriptableAudioConfig> ScriptableAudioConfig::Load(const std::string& path) {
    auto config = std::make_shared<ScriptableAudioConfig>();
    const auto json = engine::Resources::LoadJson(path);
    if (!json || !json->is_array()) {
        engine::Log::Error("[Quillet.AudioManager] no clip table at " + path);
        return config;
    }
    for (const engine::Json& row : *json) {
        const std::string id = engine::JsonValueOr<std::string>(row, "AudioId", "");
        const std::string clip = engine::JsonValueOr<std::string>(row, "AudioClip", "");
        if (id.empty() || clip.empty()) {
            engine::Log::Error("[Quillet.AudioManager] a clip table row needs an AudioId and an AudioClip: " + path);
            continue;
        }
        config->_audioClipData.push_back({id, engine::AudioClips::Load(clip)});
    }
    return config;
}

// ---- switches ----

void AudioManager::SetIsEnableSound(bool value) {
    _isEnableSound = value;
    Save(KEY_SOUND, value ? 1 : 0);
}

void AudioManager::SetIsEnableMusic(bool value) {
    _isEnableMusic = value;
    Save(KEY_MUSIC, value ? 1 : 0);
    engine::AudioSource* music = _musicAudioSource.get();
    if (!music) return;
    // Muting also keeps later music silent, as PlayBackgroundMusic does not look at the switch
    // itself.
    music->SetMute(!value);
    if (music->mute())
        music->Pause();
    else
        music->Play();
}

void AudioManager::SetIsEnableVibrate(bool value) {
    _isEnableVibrate = value;
    Save(KEY_VIBRATE, value ? 1 : 0);
}

void AudioManager::Save(const std::string& key, int value) {
    engine::Prefs::SetInt(key, value);
    // Flushed on every change, so a switch does not wait for a later save.
    engine::Prefs::Flush();
}

bool AudioManager::Load(const std::string& key, bool defaultValue) const {
    // Tells a switch that was never stored from one stored as 0, which must stay off even when the
    // default is on.
    if (!engine::Prefs::HasKey(key)) return defaultValue;
    return engine::Prefs::GetInt(key, 0) != 0;
}

// Can be called again: the earlier assignments and play times are dropped first.
void AudioManager::Init(const std::vector<std::string>& regularAudioIds) {
    _regularAudioIds.clear();
    _regularAudioSources.clear();
    _regularAudioLastTimePlay.clear();
    for (const std::string& id : regularAudioIds) {
        // A repeated id keeps its first place; counting it twice would shift the sources given to
        // the ids after it.
        bool seen = false;
        for (const std::string& kept : _regularAudioIds) seen = seen || kept == id;
        if (seen)
            engine::Log::Warning("[Quillet.AudioManager] regular sound listed twice: " + id);
        else
            _regularAudioIds.push_back(id);
    }
    // Goes through the setters so that the music source also takes on the loaded state. As a
    // result, defaults are written to the preferences and enabled music starts playing.
    SetIsEnableSound(Load(KEY_SOUND, true));
    SetIsEnableMusic(Load(KEY_MUSIC, true));
    SetIsEnableVibrate(Load(KEY_VIBRATE, true));
    if (!_regularAudioIds.empty() && _regularSoundAudioSources.empty()) {
        engine::Log::Error("[Quillet.AudioManager] regular sounds need at least one regular source; they play as plain sounds");
        // Leaves the source map empty, which is what sends PlayRegularSound to the plain path.
        return;
    }
    for (size_t i = 0; i < _regularAudioIds.size(); ++i) {
        // Sources are dealt out in turn: with five ids and two sources, ids 0, 2 and 4 share the
        // first, and 1 and 3 the second.
        _regularAudioSources[_regularAudioIds[i]] = _regularSoundAudioSources[i % _regularSoundAudioSources.size()];
        // Zero marks a sound that has not played yet.
        _regularAudioLastTimePlay[_regularAudioIds[i]] = 0;
    }
}

// ---- playing ----

engine::AudioClipPtr AudioManager::findAudioClipById(const std::string& audioId) {
    if (audioId.empty()) return nullptr;
    if (auto cached = _audioClipCaches.find(audioId); cached != _audioClipCaches.end()) return cached->second;
    engine::AudioClipPtr found;
    if (_audioConfig)
        for (const AudioClipData& row : _audioConfig->AudioData())
            if (row.AudioId == audioId) {
                found = row.AudioClip;
                break;
            }
    // Misses are cached as null too, so an unknown id searches the table once. While its entry
    // stays, a config assigned later does not change the answer.
    _audioClipCaches[audioId] = found;
    return found;
}

void AudioManager::PlaySound(const std::string& audioId, float volume, int layer) {
    if (!_isEnableSound) return;
    engine::AudioClipPtr clip = findAudioClipById(audioId);
    if (!clip) return;
    // The layer is an index into the sound sources. A bad index is logged, but an unknown clip
    // returns silently just above.
    if (layer < 0 || layer >= static_cast<int>(_soundAudioSource.size())) {
        engine::Log::Error("[Quillet.AudioManager] no sound source " + std::to_string(layer) + " for " + audioId);
        return;
    }
    if (engine::AudioSource* source = _soundAudioSource[layer].get()) source->PlayOneShot(clip, volume);
}

void AudioManager::TapButton() {
    if (AudioManager* audio = Instance()) audio->PlaySfxTapButton();
}

void AudioManager::PlayRegularSound(const std::string& audioId, float volume) {
    if (!_isEnableSound) return;
    auto source = _regularAudioSources.find(audioId);
    if (source == _regularAudioSources.end()) {
        PlaySound(audioId, volume, 0);
        return;
    }
    // A clock that only moves forward: a scene change does not reset it.
    const double now = engine::Time::unscaledTime();
    // A reference, so the assignment below updates the map entry itself.
    double& last = _regularAudioLastTimePlay[audioId];
    // Drops repeats of the same id that come too soon. Testing last > 0 lets the first play
    // through even when the clock has not yet reached REGULAR_INTERVAL.
    if (last > 0 && now - last < REGULAR_INTERVAL) return;
    // Recorded before the source and clip are checked, so a call that ends up playing nothing also
    // starts the interval.
    last = now;
    engine::AudioSource* s = source->second.get();
    engine::AudioClipPtr clip = findAudioClipById(audioId);
    if (!s || !clip) return;
    if (s->clip() != clip) s->SetClip(clip);
    s->SetVolume(volume);
    s->PlayOneShot(clip, volume);
}

void AudioManager::PlayBackgroundMusic(const std::string& audioId) {
    // Remembered even when there is no music source to play it.
    _currentMusicId = audioId;
    engine::AudioSource* music = _musicAudioSource.get();
    if (!music) return;
    engine::AudioClipPtr clip = findAudioClipById(audioId);
    // An unknown id gives a null clip, which replaces the one set before.
    if (music->clip() != clip) music->SetClip(clip);
    music->SetLoop(true);
    music->Play();
}

void AudioManager::StopBackgroundMusic() {
    _currentMusicId.reset();
    if (engine::AudioSource* music = _musicAudioSource.get()) music->Stop();
}

void AudioManager::PauseMusicBg() {
    if (engine::AudioSource* music = _musicAudioSource.get()) music->Pause();
}

// Pairs with PauseMusicBg; neither touches _currentMusicId, whereas StopBackgroundMusic clears it.
void AudioManager::ResumeMusicBg() {
    if (engine::AudioSource* music = _musicAudioSource.get()) music->UnPause();
}

}  // namespace Quillet
