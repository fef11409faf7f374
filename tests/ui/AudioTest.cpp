// Music by chapter, pooled effects, the stored music, sound and haptic switches
// and the tap components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/InGameSystem.h"
#include "core/GameTestSupport.h"
#include "core/PoolManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "ui/AudioClipHelper.h"
#include "ui/AudioComponents.h"
#include "ui/AudioManager.h"
#include "ui/SoundPoint.h"
#include "ui/VibrationManager.h"

using engine::AudioRecorder;
using engine::GameObject;

namespace {

// Runs the audio and haptic components on a null audio back end and checks what they would have
// played through the recorded plays, impacts, analytics events and stored preferences. Settings
// enter either as preferences written before a manager exists or through the manager's model
// afterwards, and the tests cover both ways. MakePools and MakeManager configure their component
// on an inactive object and then activate it, so it wakes with its data in place. Effects need the
// pool, the manager and the clip catalogue together, while music needs only the manager and its
// track list.
class AudioTest : public game_test::GameTest {
protected:
    // The singletons are reset along with the recorders, so a manager from an earlier test does
    // not stand in for the one this test makes.
    void SetUp() override {
        GameTest::SetUp();
        engine::Audio::Reset();
        engine::Audio::UseNullBackend();
        engine::Haptics::ClearRecorded();
        MonoSingleton<AudioManager>::ResetForNewRun();
        MonoSingleton<AudioClipHelper>::ResetForNewRun();
        MonoSingleton<VibrationManager>::ResetForNewRun();
        MonoSingleton<PoolManager>::ResetForNewRun();
        App::Instance();
    }
    void TearDown() override {
        engine::Audio::Reset();
        GameTest::TearDown();
    }

    // The "SoundPoint" pool with `capacity` copies.
    PoolManager* MakePools(int capacity = 2) {
        // Must come before the template is loaded by its path a few steps below.
        SoundPoint::RegisterTemplate();
        GameObject* go = GameObject::Create("Pools");
        go->SetActive(false);
        PoolManager* pools = go->AddComponent<PoolManager>();
        pools->SetPoolInfos({ObjectPoolInfo{"SoundPoint", engine::Templates::Load(SoundPoint::TemplatePath), capacity}});
        go->SetActive(true);
        return pools;
    }

    // The manager with the given tracks, set before it wakes.
    AudioManager* MakeManager(std::vector<engine::AudioClipPtr> tracks) {
        GameObject* go = GameObject::Create("Audio");
        go->SetActive(false);
        AudioManager* manager = go->AddComponent<AudioManager>();
        manager->chapterBGMs = std::move(tracks);
        go->SetActive(true);
        return manager;
    }

    static engine::AudioClipPtr Track(int n) { return engine::AudioClips::Load("bgm_chapter_" + std::to_string(n)); }
    static InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }
    static int Plays(const std::string& clip) { return AudioRecorder::CountOf(clip); }
    // Answers an empty name when nothing has played, so callers can compare without checking the
    // record list first.
    static std::string LastClip() {
        const auto& r = AudioRecorder::Records();
        return r.empty() ? std::string() : r.back().clip;
    }
};

TEST_F(AudioTest, ChapterTrackIsTheChapterIndexClampedToTheList) {
    struct Case {
        int chapter;
        const char* track;
    };
    // Chapters count from 1 and the list from 0. With two tracks, chapter 2 is index 1, chapter 9
    // would be index 8 and is held at 1, and chapters 0 and -4 are held at index 0.
    const Case cases[] = {{1, "bgm_chapter_1"}, {2, "bgm_chapter_2"}, {3, "bgm_chapter_2"},
                          {0, "bgm_chapter_1"}, {-4, "bgm_chapter_1"}, {9, "bgm_chapter_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Each pass starts with an empty record and no manager, so the last clip can only come
        // from the manager made in this pass.
        AudioRecorder::Clear();
        MonoSingleton<AudioManager>::ResetForNewRun();
        // Set before the manager exists, so this covers the choice made on waking; the next test
        // covers changes made later.
        Game().UnlockChapter.SetValue(c.chapter);
        AudioManager* manager = MakeManager({Track(1), Track(2)});
        ASSERT_EQ(AudioManager::Instance(), manager);
        EXPECT_EQ(LastClip(), c.track);
        EXPECT_TRUE(AudioRecorder::Records().back().loop);
        // Destroyed at once, because a manager still alive would react to the chapter set by the
        // next pass.
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(AudioTest, RaisingTheChapterSwitchesTheTrackAndNeverRestartsTheSameOne) {
    Game().UnlockChapter.SetValue(1);
    MakeManager({Track(1), Track(2)});
    EXPECT_EQ(Plays("bgm_chapter_1"), 1);
    Game().UnlockChapter.SetValue(2);
    EXPECT_EQ(Plays("bgm_chapter_2"), 1);
    Game().UnlockChapter.SetValue(3);  // past the list: still the last track, not restarted
    Game().UnlockChapter.SetValue(2);
    EXPECT_EQ(Plays("bgm_chapter_2"), 1);
    // One play for each track. A restart, or a detour through another track on the way from 3 back
    // to 2, would add a third record.
    EXPECT_EQ(AudioRecorder::Records().size(), 2u);
}

TEST_F(AudioTest, NoTracksPlayNothing) {
    // With an empty list there is no index to clamp to, so neither waking nor a chapter change may
    // play anything.
    MakeManager({});
    Game().UnlockChapter.SetValue(2);
    EXPECT_TRUE(AudioRecorder::Records().empty());
}

TEST_F(AudioTest, MusicSwitchDisablesTheSourceKeepsTheTrackAndReportsOnce) {
    AudioManager* manager = MakeManager({Track(1)});
    engine::AudioSource* bgm = manager->_bgmSource.get();
    ASSERT_NE(bgm, nullptr);
    EXPECT_TRUE(bgm->isPlaying());

    manager->Model()->SetIsBgmOpen(false);
    // The repeated call changes nothing, so it must not report a second time; the count of
    // MusicOff below stays at 1.
    manager->Model()->SetIsBgmOpen(false);
    EXPECT_FALSE(bgm->enabled());
    EXPECT_FALSE(bgm->isPlaying());
    // The clip stays on the disabled source, so switching the music back on can play it without
    // choosing a track again.
    EXPECT_EQ(bgm->clip(), Track(1));
    EXPECT_EQ(sink_->Count("MusicOff"), 1);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("BGMOpenKey", -1), 0);

    manager->Model()->SetIsBgmOpen(true);
    EXPECT_TRUE(bgm->enabled());
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_EQ(engine::Prefs::GetInt("BGMOpenKey", -1), 1);
}

TEST_F(AudioTest, StoredMusicOffStartsTheTrackSilent) {
    // Written before the manager is made, because the model takes its starting value from the
    // store.
    engine::Prefs::SetInt("BGMOpenKey", 0);
    AudioManager* manager = MakeManager({Track(1)});
    engine::AudioSource* bgm = manager->_bgmSource.get();
    EXPECT_FALSE(manager->Model()->IsBgmOpen());
    EXPECT_FALSE(bgm->enabled());
    // The track is assigned even while the music is off; otherwise the switch below would have
    // nothing to start.
    EXPECT_EQ(bgm->clip(), Track(1));
    EXPECT_FALSE(bgm->isPlaying());
    manager->Model()->SetIsBgmOpen(true);
    EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(AudioTest, FreshInstallHasEveryoneSwitchOn) {
    AudioManager* manager = MakeManager({});
    EXPECT_TRUE(manager->Model()->IsBgmOpen());
    EXPECT_TRUE(manager->Model()->IsSoundOpen());
    EXPECT_TRUE(GameObject::Create("V")->AddComponent<VibrationManager>()->IsOpen());
    // Reading a default must not write it, so an untouched switch leaves no key behind.
    EXPECT_FALSE(engine::Prefs::HasKey("BGMOpenKey"));
    EXPECT_FALSE(engine::Prefs::HasKey("SoundOpenKey"));
}

TEST_F(AudioTest, CatalogueEffectsPlayOnPooledPointsThatReturnAfterTheirTime) {
    PoolManager* pools = MakePools(2);
    MakeManager({});
    AudioClipHelper* clips = GameObject::Create("Clips")->AddComponent<AudioClipHelper>();

    clips->PlayGetCoin();
    clips->PlaySoldierDie();
    clips->PlayGearTurn();  // a third at once: the pool grows by one
    EXPECT_EQ(Plays("sfx_get_coin"), 1);
    EXPECT_EQ(Plays("sfx_soldier_die"), 1);
    EXPECT_EQ(Plays("sfx_gear_turn"), 1);
    const size_t made = pools->GetPool("SoundPoint")->GetObjectList().size();
    // The pool starts with two copies and the third overlapping effect adds one, rather than
    // cutting off a point in use or dropping the sound.
    EXPECT_EQ(made, 3u);

    Run(2.6);  // every point is back in the pool
    for (const auto& copy : pools->GetPool("SoundPoint")->GetObjectList()) EXPECT_TRUE(copy->IsAvailabe());
    EXPECT_EQ(engine::Audio::ActiveVoiceCount(), 0);

    for (int i = 0; i < 3; ++i) clips->PlayButtonTap();  // reused, none made
    EXPECT_EQ(pools->GetPool("SoundPoint")->GetObjectList().size(), made);
    EXPECT_EQ(Plays("sfx_button_tap"), 3);
    // A reused point starts its new clip only: nothing of the old one resumes.
    EXPECT_EQ(Plays("sfx_get_coin"), 1);
}

TEST_F(AudioTest, EveryCatalogueClipIsShipped) {
    int count = 0;
    const char* const* names = AudioClipHelper::DefaultClipNames(count);
    // A fixed count, so adding or removing a catalogue clip means changing this number too.
    EXPECT_EQ(count, 24);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(names[i]);
        engine::AudioClipPtr clip = engine::AudioClips::Load(names[i]);
        ASSERT_TRUE(clip);
        // Checked apart from the pointer, since a clip object may exist and still hold no sound.
        EXPECT_FALSE(clip->silent());
        EXPECT_GT(clip->length(), 0.0f);
        // An effect has to fit in the time its pooled point is lent out, or its end would be lost
        // when the point goes back.
        EXPECT_LE(clip->length(), AudioManager::EffectDuration);
    }
    for (int chapter = 1; chapter <= 3; ++chapter) EXPECT_GT(Track(chapter)->length(), 4.0f);
    EXPECT_GT(engine::AudioClips::Load("bgm_home")->length(), 4.0f);
}

TEST_F(AudioTest, SoundSwitchOffSilencesNewEffectsButLetsRunningOnesFinish) {
    MakePools();
    AudioManager* manager = MakeManager({});
    AudioClipHelper* clips = GameObject::Create("Clips")->AddComponent<AudioClipHelper>();
    clips->PlayRoundWin();
    EXPECT_EQ(engine::Audio::ActiveVoiceCount(), 1);

    manager->Model()->SetIsSoundOpen(false);
    // As with the music switch, a repeated off is not reported again.
    manager->Model()->SetIsSoundOpen(false);
    EXPECT_EQ(sink_->Count("SoundOff"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("SoundOpenKey", -1), 0);
    EXPECT_EQ(engine::Audio::ActiveVoiceCount(), 1);  // still playing
    clips->PlayGetCoin();
    EXPECT_EQ(Plays("sfx_get_coin"), 0);
    // The sound switch also gates looping sounds, even though the clip used here is a music track.
    manager->PlayLoopSound(Track(1));
    EXPECT_EQ(Plays("bgm_chapter_1"), 0);
}

TEST_F(AudioTest, MissingClipPlaysNothing) {
    MakePools();
    MakeManager({});
    AudioClipHelper* clips = GameObject::Create("Clips")->AddComponent<AudioClipHelper>();
    // Cleared after the component was added, so the catalogue's own defaults cannot fill it in
    // again before the play call.
    clips->clipGetCoin = nullptr;
    clips->PlayGetCoin();
    EXPECT_TRUE(AudioRecorder::Records().empty());
    // A missing clip is skipped quietly, without an error in the log.
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(AudioTest, SceneMusicPlaysOnlyWithAnExistingManager) {
    GameObject* scene = GameObject::Create("SceneMusic");
    scene->SetActive(false);
    scene->AddComponent<SceneBGM>()->_bgmClip = engine::AudioClips::Load("bgm_home");
    scene->SetActive(true);
    EXPECT_FALSE(AudioManager::IsInited());  // not made for a scene track
    EXPECT_EQ(Plays("bgm_home"), 0);

    Game().UnlockChapter.SetValue(1);
    MakeManager({Track(1)});
    // The scene track is started by enabling the component, so the object is turned off and on
    // again now that a manager exists.
    scene->SetActive(false);
    scene->SetActive(true);
    // The scene's clip takes over from the chapter track that the manager started on waking.
    EXPECT_EQ(LastClip(), "bgm_home");
}

TEST_F(AudioTest, TapComponentsPlayTheTapAndButtonsAddALightImpact) {
    // Four copies cover the three taps that are expected in this test, so the pool need not grow.
    MakePools(4);
    MakeManager({});
    GameObject::Create("Clips")->AddComponent<AudioClipHelper>();
    GameObject::Create("Vibration")->AddComponent<VibrationManager>();
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::Button* button = engine::UiFactory::CreateButton("Btn", canvas->gameObject(), "Go", {0, 0}, {200, 100});
    button->gameObject()->AddComponent<ButtonTapAuido>();
    engine::Toggle* toggle = engine::UiFactory::CreateToggle("Tgl", canvas->gameObject(), "On", {0, 300});
    toggle->gameObject()->AddComponent<ToggleTapAudio>();

    button->Press();
    EXPECT_EQ(Plays("sfx_button_tap"), 1);
    ASSERT_EQ(engine::Haptics::Recorded().size(), 1u);
    EXPECT_EQ(engine::Haptics::Recorded()[0].strength, engine::HapticStrength::Light);

    // Each change plays a tap, whichever way the toggle goes: one from the button plus two from
    // here makes three.
    toggle->SetIsOn(!toggle->isOn());
    toggle->SetIsOn(!toggle->isOn());
    EXPECT_EQ(Plays("sfx_button_tap"), 3);
    EXPECT_EQ(engine::Haptics::Recorded().size(), 1u);  // toggles never vibrate

    // Disabled: no more listeners.
    button->gameObject()->GetComponent<ButtonTapAuido>()->SetEnabled(false);
    button->Press();
    EXPECT_EQ(Plays("sfx_button_tap"), 3);
}

TEST_F(AudioTest, StoredHapticSwitchOffKeepsTheTapSoundButNoImpact) {
    // Stored before the manager is added, since it reads the switch as it wakes and logs the state
    // it found.
    engine::Prefs::SetInt("VibrationOpenKey", 0);
    MakePools();
    MakeManager({});
    GameObject::Create("Clips")->AddComponent<AudioClipHelper>();
    VibrationManager* vibration = GameObject::Create("Vibration")->AddComponent<VibrationManager>();
    EXPECT_FALSE(vibration->IsOpen());
    EXPECT_EQ(CountContaining("VibrationManager is open false"), 1);
    GameObject* go = GameObject::Create("Btn");
    go->AddComponent<engine::Button>();
    // The handler is called directly, so no canvas or pointer press is needed.
    go->AddComponent<ButtonTapAuido>()->OnClick();
    EXPECT_EQ(Plays("sfx_button_tap"), 1);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    // The switch gates the other strengths as well, not just the light impact of a button.
    vibration->MediumImpact();
    vibration->HeavyImpact();
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
}

TEST_F(AudioTest, HapticSwitchOffIsStoredAndReportedOnEveryCall) {
    VibrationManager* vibration = GameObject::Create("Vibration")->AddComponent<VibrationManager>();
    vibration->SetIsOpen(false);
    vibration->SetIsOpen(false);
    // Unlike the music and sound switches, this one reports every off call, even when the value is
    // unchanged: two calls, two events.
    EXPECT_EQ(sink_->Count("VibrateOff"), 2);
    EXPECT_EQ(engine::Prefs::GetInt("VibrationOpenKey", -1), 0);
    vibration->SetIsOpen(true);
    EXPECT_EQ(engine::Prefs::GetInt("VibrationOpenKey", -1), 1);
    // Switching on is stored but sends no off event, so the count stays at 2.
    EXPECT_EQ(sink_->Count("VibrateOff"), 2);
    vibration->HeavyImpact();
    ASSERT_EQ(engine::Haptics::Recorded().size(), 1u);
    EXPECT_EQ(engine::Haptics::Recorded()[0].strength, engine::HapticStrength::Heavy);
}

TEST_F(AudioTest, VibrationControllerIsSilentUntilTurnedOn) {
    using Tamberly::Roundwick::Vibration::VibrationController;
    VibrationController* controller = GameObject::Create("Ctl")->AddComponent<VibrationController>();
    EXPECT_EQ(VibrationController::instance(), controller);
    // Vibration starts off for this controller, so an impact before SetVibrate(true) leaves no
    // record.
    controller->Impact();
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    controller->SetVibrate(true);
    controller->Impact();
    EXPECT_EQ(engine::Haptics::Recorded().size(), 1u);
}

}  // namespace
