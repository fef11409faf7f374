/*
 * Plays music and effects under two stored switches. Waking makes any missing source, then the
 * model, then starts the unlocked chapter's track; enabling subscribes to the music switch and to
 * chapter changes, which come back in through OnBGMSwtich and PlayChapterBGM. Music off disables
 * the source but keeps its clip, while sound off only blocks new effects.
 */
#include "ui/AudioManager.h"

#include <algorithm>
#include <string>

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "core/PlayerDataStorage.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "services/StaticModule.h"
#include "ui/SoundPoint.h"

// ---- AudioManagerModel ----

AudioManagerModel::AudioManagerModel()
    : _isBGMOpen(PlayerDataStorage::GetBGMOpen()), _isSoundOpen(PlayerDataStorage::GetSoundOpen()) {}

void AudioManagerModel::SetIsBgmOpen(bool value) {
    if (_isBGMOpen == value) return;
    // Set before the event is raised, so a listener that reads IsBgmOpen already sees the new
    // value.
    _isBGMOpen = value;
    if (!value) StaticModule::SwitchMusicOff();
    PlayerDataStorage::SetBGMOpen(value);
    OnBGMSwtich.Invoke(value);
}

// No event is raised, since the play methods read the flag on each request. A loop that is already
// running goes on until StopLoopSound.
void AudioManagerModel::SetIsSoundOpen(bool value) {
    if (_isSoundOpen == value) return;
    _isSoundOpen = value;
    if (!value) StaticModule::SwitchSoundOff();
    PlayerDataStorage::SetSoundOpen(value);
}

// ---- AudioManager ----

AudioManager::AudioManager(const AudioManager& other)
    : MonoSingleton<AudioManager>(other), AudioManagerParts(other) {}

std::vector<engine::AudioClipPtr> AudioManager::DefaultChapterBGMs() {
    std::vector<engine::AudioClipPtr> clips;
    for (int chapter = 1; chapter <= 3; ++chapter)
        clips.push_back(engine::AudioClips::Load("bgm_chapter_" + std::to_string(chapter)));
    return clips;
}

void AudioManager::EnsureSources() {
    // A source set with the object is kept; only an empty handle gets a new child object.
    if (!_bgmSource.get()) {
        engine::GameObject* go = engine::GameObject::Create("BGMSource", gameObject());
        _bgmSource = go->AddComponent<engine::AudioSource>();
    }
    if (!_loopSoundSource.get()) {
        engine::GameObject* go = engine::GameObject::Create("LoopSoundSource", gameObject());
        _loopSoundSource = go->AddComponent<engine::AudioSource>();
    }
}

void AudioManager::HandleAwake() {
    EnsureSources();
    model_ = std::make_unique<AudioManagerModel>();
    PlayChapterBGM(0, App::Instance().GetSystem<InGameSystem>().UnlockChapter.Value());
    // The subscriptions of OnEnable need the model: an instance adopted after its
    // own enable subscribes now.
    if (isActiveAndEnabled() && !switchSub_.Active()) OnEnable();
}

void AudioManager::OnEnable() {
    if (!model_) return;  // before the wake: HandleAwake subscribes
    // The switch may have changed while this component was disabled and unsubscribed, so the
    // source is brought into line first.
    if (engine::AudioSource* bgm = _bgmSource.get()) bgm->SetEnabled(model_->IsBgmOpen());
    switchSub_ = model_->OnBGMSwtich.Add([this](bool open) { OnBGMSwtich(open); });
    chapterSub_ = App::Instance().GetSystem<InGameSystem>().UnlockChapter.OnValueChange.Add(
        [this](int old, int chapter) { PlayChapterBGM(old, chapter); });
}

// Both callbacks capture this, so they must not stay subscribed after the component is disabled.
void AudioManager::OnDisable() {
    switchSub_.Reset();
    chapterSub_.Reset();
}

void AudioManager::PlayBGM(const engine::AudioClipPtr& clip, float volume) {
    engine::AudioSource* source = _bgmSource.get();
    // Comparing clips lets the music run on when two chapters share a track. StopBGM leaves the
    // clip in place, so the same track then resumes through ContinueBGM, not through here;
    // CloseBGM clears the clip, after which it can be started here again.
    if (!clip || source == nullptr || source->clip() == clip) return;
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetVolume(volume);
    source->Play();
    // Without a model, that is before the wake, music counts as on.
    source->SetEnabled(model_ ? model_->IsBgmOpen() : true);
}

void AudioManager::PlayChapterBGM(int /*old*/, int chapter) {
    if (chapterBGMs.empty()) return;
    // With three tracks, chapter 1 gives index 0, chapter 5 gives 2 and chapter 0 gives 0. The
    // empty list has to return earlier, because the upper bound would be -1, below the lower one.
    const int index = std::clamp(chapter - 1, 0, static_cast<int>(chapterBGMs.size()) - 1);
    PlayBGM(chapterBGMs[static_cast<size_t>(index)], 1.0f);
}

void AudioManager::StopBGM() {
    if (engine::AudioSource* source = _bgmSource.get()) source->Stop();
}

void AudioManager::ContinueBGM() {
    if (engine::AudioSource* source = _bgmSource.get()) source->Play();
}

void AudioManager::CloseBGM() {
    if (engine::AudioSource* source = _bgmSource.get()) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

void AudioManager::PlaySoundEffect(const engine::AudioClipPtr& clip, float duration) {
    if (!clip || !model_ || !model_->IsSoundOpen()) return;
    SoundPoint::PlayClip(duration, clip);
}

void AudioManager::PlayLoopSound(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = _loopSoundSource.get();
    if (!clip || source == nullptr || !model_ || !model_->IsSoundOpen()) return;
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
}

void AudioManager::StopLoopSound() {
    if (engine::AudioSource* source = _loopSoundSource.get()) source->Stop();
}

void AudioManager::OnBGMSwtich(bool isBGMOpen) {
    if (engine::AudioSource* source = _bgmSource.get()) source->SetEnabled(isBGMOpen);
}
