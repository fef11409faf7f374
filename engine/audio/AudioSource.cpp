/*
 * Drives one track and a list of one-shots through voice ids handed out by Audio. Three flags
 * carry intent across disabling: playOnEnable_ for a Play() made while disabled, resumeOnEnable_
 * for a track that disabling interrupted, and userPaused_ for an explicit Pause(). OnDisable and
 * OnEnable turn these flags into pause, resume or a fresh start. Ids may outlive their voices,
 * which is harmless because Audio ignores unknown ones.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Voice ids and flags keep their defaults. Copying the ids would let the clone's destructor stop
// the original's sound.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), AudioSourceSettings(o), playOnAwake(o.playOnAwake) {}

AudioSource::~AudioSource() {
    Audio::StopVoice(voice_);
    for (int id : oneShots_) Audio::StopVoice(id);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Audio::StopVoice(voice_);
    voice_ = 0;
    resumeOnEnable_ = false;
    userPaused_ = false;
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Audio::SetVoiceLoop(voice_, loop);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    Audio::SetVoiceVolume(voice_, volume_, mute_);
    // One-shots keep their own scale; only mute reaches them.
    for (int id : oneShots_)
        if (mute_) Audio::SetVoiceVolume(id, 0, true);
}

void AudioSource::Play() {
    Audio::StopVoice(voice_);
    voice_ = 0;
    resumeOnEnable_ = false;
    userPaused_ = false;
    if (!isActiveAndEnabled()) {
        playOnEnable_ = clip_ != nullptr;
        return;
    }
    playOnEnable_ = false;
    if (!clip_) return;
    Audio::VoiceParams p;
    p.volume = volume_;
    p.muted = mute_;
    p.loop = loop_;
    p.source = gameObject() ? gameObject()->path() : std::string();
    voice_ = Audio::StartVoice(clip_, p);
}

void AudioSource::Pause() {
    if (!Audio::VoiceActive(voice_)) return;
    Audio::PauseVoice(voice_);
    userPaused_ = true;
    // An explicit pause outranks the resume that disabling had arranged.
    resumeOnEnable_ = false;
}

void AudioSource::UnPause() {
    if (!Audio::VoiceActive(voice_) || !userPaused_) return;
    userPaused_ = false;
    if (isActiveAndEnabled())
        Audio::ResumeVoice(voice_);
    else
        resumeOnEnable_ = true;
}

void AudioSource::Stop() {
    Audio::StopVoice(voice_);
    voice_ = 0;
    resumeOnEnable_ = false;
    playOnEnable_ = false;
    userPaused_ = false;
    StopOneShots();
}

bool AudioSource::isPlaying() const { return Audio::VoiceActive(voice_) && !Audio::VoicePaused(voice_); }

float AudioSource::time() const { return static_cast<float>(Audio::VoiceTime(voice_)); }

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    // Ids of finished one-shots are dropped here, so the list does not grow with each sound
    // played.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](int id) { return !Audio::VoiceActive(id); }),
                    oneShots_.end());
    Audio::VoiceParams p;
    // Fixed at the start: a source at 0.5 with scale 0.5 plays at 0.25, and a later SetVolume does
    // not alter it.
    p.volume = std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
    p.muted = mute_;
    p.oneShot = true;
    p.source = gameObject() ? gameObject()->path() : std::string();
    oneShots_.push_back(Audio::StartVoice(clip, p));
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, Vector3, float volume) { Audio::PlayOneShot(clip, volume); }

void AudioSource::StopOneShots() {
    for (int id : oneShots_) Audio::StopVoice(id);
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    // Resuming comes first; otherwise playOnAwake would restart a track that was merely
    // interrupted.
    if (resumeOnEnable_ && Audio::VoiceActive(voice_)) {
        resumeOnEnable_ = false;
        Audio::ResumeVoice(voice_);
    } else if (playOnEnable_ || (playOnAwake && clip_)) {
        Play();
    }
}

void AudioSource::OnDisable() {
    if (IsDestroyed() || (gameObject() && gameObject()->IsDestroyed())) {
        Stop();  // destroyed: nothing to resume
        return;
    }
    // A track the user had already paused is skipped, so resumeOnEnable_ stays false and enabling
    // does not resume it.
    if (Audio::VoiceActive(voice_) && !Audio::VoicePaused(voice_)) {
        Audio::PauseVoice(voice_);
        resumeOnEnable_ = true;
    }
    StopOneShots();
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
