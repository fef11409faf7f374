#pragma once
// A sound source on an object: one track (clip, loop, volume, mute) and any
// number of one-shots on top.
//
// Enabled state: disabling the source (or deactivating its object) pauses a
// playing track and stops its one-shots; enabling it again resumes the track
// where it was. Play() on a disabled source starts the track when the source
// is next enabled. Destroying the source stops everything.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// What a source template sets up; a clone copies it as one.
struct AudioSourceSettings {
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
};

class AudioSource : public Component, private AudioSourceSettings {
    GF_COMPONENT(AudioSource, "Engine.AudioSource")
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // settings and clip; nothing playing
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // Another clip stops the current track; the same clip changes nothing.
    void SetClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // Plays the clip whenever the source is enabled (default false).
    bool playOnAwake = false;

    // Starts the track from the beginning (restarts a playing one).
    void Play();
    void Pause();
    void UnPause();
    void Stop();  // the track and the one-shots
    // The track is running (not paused, not ended).
    bool isPlaying() const;
    // Seconds into the track.
    float time() const;

    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    static void PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopOneShots();
    void ApplyVolume();

    int voice_ = 0;
    std::vector<int> oneShots_;
    bool resumeOnEnable_ = false;
    bool playOnEnable_ = false;
    bool userPaused_ = false;
};

}  // namespace engine
