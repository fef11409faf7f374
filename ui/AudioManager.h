#pragma once
// The game's music and effects: one looping music track chosen by the unlocked
// chapter (or a scene's own track), one-shot effects on pooled sound points, an
// optional looping effect, and the stored music and sound switches.
//
//   AudioManager::Instance()->PlaySoundEffect(clip, 2.5f);
//   AudioManager::Instance()->Model()->SetIsBgmOpen(false);   // the settings dialog
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace engine {
class AudioSource;
}

// The two stored switches ("BGMOpenKey", "SoundOpenKey"; absent = on).
class AudioManagerModel {
public:
    AudioManagerModel();

    bool IsBgmOpen() const { return _isBGMOpen; }
    // A change is stored, reported ("MusicOff" when turned off) and raised on OnBGMSwtich.
    void SetIsBgmOpen(bool value);
    bool IsSoundOpen() const { return _isSoundOpen; }
    // A change is stored and reported ("SoundOff" when turned off); effects already
    // playing finish.
    void SetIsSoundOpen(bool value);

    engine::Event<bool> OnBGMSwtich;

private:
    bool _isBGMOpen = true;
    bool _isSoundOpen = true;
};

// The parts the audio template sets up; a clone copies them as one.
struct AudioManagerParts {
    // The music of chapter 1, 2, ... in order; set with the object.
    std::vector<engine::AudioClipPtr> chapterBGMs;
    // Set with the object; when none is set one is made on the manager's own object.
    engine::Handle<engine::AudioSource> _bgmSource;
    engine::Handle<engine::AudioSource> _loopSoundSource;
};

class AudioManager final : public MonoSingleton<AudioManager>, public AudioManagerParts {
    GF_COMPONENT(AudioManager, "AudioManager")

public:
    // Seconds a catalogue effect keeps its sound point.
    static constexpr float EffectDuration = 2.5f;

    AudioManager() = default;
    AudioManager(const AudioManager& other);

    AudioManagerModel* Model() const { return model_.get(); }

    // Starts a looping track; the track already on the source is not restarted.
    void PlayBGM(const engine::AudioClipPtr& clip, float volume);
    // The track of a chapter (old is not used: the signature of the unlocked
    // chapter's change event). Chapters past the list keep the last track.
    void PlayChapterBGM(int old, int chapter);
    void StopBGM();
    void ContinueBGM();
    void CloseBGM();
    // A one-shot on a pooled sound point freed after `duration` seconds; nothing
    // when the sound switch is off.
    void PlaySoundEffect(const engine::AudioClipPtr& clip, float duration);
    void PlayLoopSound(const engine::AudioClipPtr& clip);
    void StopLoopSound();
    // The model's switch event: enables or disables the music source.
    void OnBGMSwtich(bool isBGMOpen);

    // The default chapter tracks from resources/sounds ("bgm_chapter_1", ...).
    static std::vector<engine::AudioClipPtr> DefaultChapterBGMs();

protected:
    void HandleAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureSources();

    std::unique_ptr<AudioManagerModel> model_;
    engine::Subscription switchSub_;
    engine::Subscription chapterSub_;
};
