#pragma once
// The shell's own sound service: sound, music and vibration switches stored
// under "SOUND", "MUSIC" and "VIBRATE" (int 1 on, 0 off), one-shot sounds on a
// row of sources, throttled ("regular") sounds that play at most once per
// 0.05 s each, and one looping music source. Clips come from the clip table by id.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"

namespace Quillet {

struct AudioClipData {
    std::string AudioId;
    engine::AudioClipPtr AudioClip;
};

// The clip table: id -> clip. Read from a JSON resource: [{"AudioId": .., "AudioClip": clip name}, ..].
class ScriptableAudioConfig {
public:
    std::vector<AudioClipData> _audioClipData;
    const std::vector<AudioClipData>& AudioData() const { return _audioClipData; }
    // A missing or malformed resource is logged and gives an empty table.
    static std::shared_ptr<const ScriptableAudioConfig> Load(const std::string& path);
};

// A record nothing uses.
struct AudioPlayedTime {
    std::string AudioId;
    int SimultaneousPlayCount = 0;
};

class AudioManager : public CustomUtils::SingletonMono<AudioManager> {
    GF_COMPONENT(AudioManager, "Quillet.AudioManager")
public:
    static constexpr const char* KEY_SOUND = "SOUND";
    static constexpr const char* KEY_MUSIC = "MUSIC";
    static constexpr const char* KEY_VIBRATE = "VIBRATE";
    static constexpr float REGULAR_INTERVAL = 0.05f;  // seconds between two plays of one regular sound

    std::vector<engine::Handle<engine::AudioSource>> _soundAudioSource;
    std::vector<engine::Handle<engine::AudioSource>> _regularSoundAudioSources;
    engine::Handle<engine::AudioSource> _musicAudioSource;
    std::shared_ptr<const ScriptableAudioConfig> _audioConfig;

    bool IsEnableSound() const { return _isEnableSound; }
    void SetIsEnableSound(bool value);
    bool IsEnableMusic() const { return _isEnableMusic; }
    void SetIsEnableMusic(bool value);
    bool IsEnableVibrate() const { return _isEnableVibrate; }
    void SetIsEnableVibrate(bool value);
    void ToggleSfx() { SetIsEnableSound(!_isEnableSound); }
    void ToggleMusic() { SetIsEnableMusic(!_isEnableMusic); }
    void ToggleVibrate() { SetIsEnableVibrate(!_isEnableVibrate); }

    // Restores the switches (on when never stored) and shares the regular sources
    // out among the regular ids.
    void Init(const std::vector<std::string>& regularAudioIds);

    void PlaySound(const std::string& audioId, float volume, int layer);
    void PlaySfxTapButton() { PlaySound("ClickButton", 1, 0); }
    // The tap sound of the shell's buttons, when a sound service is in the scene.
    static void TapButton();
    void PlayRegularSound(const std::string& audioId, float volume);
    void PlayBackgroundMusic(const std::string& audioId);
    void StopBackgroundMusic();
    void PauseMusicBg();
    void ResumeMusicBg();
    const std::optional<std::string>& CurrentMusicId() const { return _currentMusicId; }

    void Save(const std::string& key, int value);
    bool Load(const std::string& key, bool defaultValue) const;

    engine::AudioClipPtr findAudioClipById(const std::string& audioId);

private:
    bool _isEnableSound = true;
    bool _isEnableMusic = true;
    bool _isEnableVibrate = true;
    std::optional<std::string> _currentMusicId;
    std::map<std::string, engine::AudioClipPtr> _audioClipCaches;
    std::vector<std::string> _regularAudioIds;
    std::map<std::string, engine::Handle<engine::AudioSource>> _regularAudioSources;
    std::map<std::string, double> _regularAudioLastTimePlay;
};

}  // namespace Quillet
