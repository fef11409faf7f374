// The shell's core services: encrypted saved values, dates, switches, sounds,
// the application object and the item store.
#include "ShellTestSupport.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/clock/TimeZone.h"
#include "engine/formats/Base64.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/SaveDataHelper.h"
#include "shell/UserStorage.h"

using namespace shell_test;
using Quillet::EncryptionUtil;
using Quillet::SaveDataHelper;

namespace {

// A small record for the JSON helpers. The tests give each default its own level, such as 7 or 5,
// so the number that comes back tells whether it was read or is the default.
struct Profile {
    int level = 0;
    std::string name;
    GF_JSON_FIELDS(level, name)
};

class ShellCore : public ShellTest {
protected:
    void TearDown() override {
        // The current zone is shared by the whole process. The date test replaces it, so it is
        // cleared here before the next test reads a clock.
        engine::TimeZone::SetCurrent(nullptr);
        ShellTest::TearDown();
    }
};

TEST_F(ShellCore, EncryptedTextsRoundTripWithAFreshIvEachTime) {
    SaveDataHelper::Set("k1", "abc");
    const std::string first = engine::Prefs::GetString("k1");
    SaveDataHelper::Set("k1", "abc");
    const std::string second = engine::Prefs::GetString("k1");
    // Equal texts under the same key must not be stored alike, or a reader of the store could tell
    // that a value had not changed.
    EXPECT_NE(first, second);
    EXPECT_EQ(SaveDataHelper::Get("k1", "none"), "abc");
    for (const std::string& stored : {first, second}) {
        auto bytes = engine::Base64Decode(stored);
        ASSERT_TRUE(bytes.ok());
        EXPECT_EQ(bytes->size(), 32u);  // 16 of IV, one padded block
        // The first text still decrypts after being overwritten in the store, because each one
        // carries its own IV in front.
        EXPECT_EQ(*EncryptionUtil::Decrypt(stored), "abc");
    }
    // Characters of several bytes each must survive, so the text has to be padded and cut by bytes
    // and not by characters.
    SaveDataHelper::Set("k2", "日本語 ok");
    EXPECT_EQ(SaveDataHelper::Get("k2", ""), "日本語 ok");

    // An empty text is stored as the empty string and reads as the default.
    SaveDataHelper::Set("k1", "");
    // The default "x" does not come back, so the key is present with an empty value and was not
    // deleted.
    EXPECT_EQ(engine::Prefs::GetString("k1", "x"), "");
    EXPECT_EQ(SaveDataHelper::Get("k1", "fallback"), "fallback");
}

TEST_F(ShellCore, ABrokenOrTamperedValueIsLoggedReadsAsTheDefaultAndStaysStored) {
    SaveDataHelper::Set("secret", "a value long enough for two blocks");
    std::string stored = engine::Prefs::GetString("secret");
    // The text is 34 bytes, which pads to three blocks of 16; with the IV that makes 64 bytes.
    // Index 64 - 17 = 47 is the last byte of the block before the last, so the damage lands on the
    // very last plain byte, where the padding is.
    auto bytes = *engine::Base64Decode(stored);
    // Flipping a byte of the block before the last flips the same byte of the last
    // plain block: its padding no longer checks out.
    bytes[bytes.size() - 17] ^= 0x5A;
    const std::string tampered = engine::Base64Encode(bytes);
    struct Case { const char* what; std::string text; };
    // Each case fails at a different step: the first at the padding, the second at the decoding,
    // the third because 5 bytes cannot even hold the 16 of the IV.
    const Case cases[] = {
        {"tampered", tampered},
        {"not base64", "***not base64***"},
        {"too short", engine::Base64Encode(std::string_view("short"))},
    };
    for (const Case& c : cases) {
        // Written past the helper, which would encrypt the text and make it readable again.
        engine::Prefs::SetString("secret", c.text);
        // Cleared in each round, so an error logged by the case before cannot satisfy the check.
        errors_.clear();
        EXPECT_EQ(SaveDataHelper::Get("secret", "default"), "default") << c.what;
        EXPECT_FALSE(errors_.empty()) << c.what;
        // A failed read must not write the default back; the stored text stays exactly as it was.
        EXPECT_EQ(engine::Prefs::GetString("secret"), c.text) << c.what;
        EXPECT_EQ(SaveDataHelper::GetJSONData<Profile>("secret", Profile{7, "d"}).level, 7) << c.what;
    }
}

TEST_F(ShellCore, RecordsAreKeptAsEncryptedJsonAndAnAbsentKeyIsLeftAlone) {
    const Profile absent = SaveDataHelper::GetJSONData<Profile>("profile", Profile{3, "none"});
    EXPECT_EQ(absent.level, 3);
    // Reading with a default does not create the key.
    EXPECT_FALSE(engine::Prefs::HasKey("profile"));
    SaveDataHelper::SetJSONData("profile", Profile{12, "Ada"});
    // The name would be found here if the JSON were stored as plain text.
    EXPECT_EQ(engine::Prefs::GetString("profile").find("Ada"), std::string::npos);
    const Profile back = SaveDataHelper::GetJSONData<Profile>("profile", Profile{});
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.name, "Ada");
    // The string overload encrypts this, so decryption succeeds and it is the JSON parser that
    // fails on the open bracket. The default has to come back from that step too.
    SaveDataHelper::Set("profile", "[1, 2");  // encrypted, but not a record
    EXPECT_EQ(SaveDataHelper::GetJSONData<Profile>("profile", Profile{5, ""}).level, 5);

    SaveDataHelper::Set("flag", true);
    EXPECT_TRUE(SaveDataHelper::Get("flag", false));
    // The default is true on purpose: a missing key read as plain false would fail here.
    EXPECT_TRUE(SaveDataHelper::Get("no-flag", true));
    SaveDataHelper::Set("count", 41);
    EXPECT_EQ(SaveDataHelper::Get("count", 0), 41);
    EXPECT_EQ(SaveDataHelper::Get("no-count", 9), 9);
}

TEST_F(ShellCore, SavedDatesReadBackAsTheSameMomentInAnyTimeZone) {
    using Orvane::GameOps::Date;
    using Orvane::GameOps::Utils;
    // UTC, nine hours ahead and five behind. If a date came back in local time and were saved as
    // though it were UTC, the second save would be off by 9 * 3600 = 32400 seconds in the second
    // round, while the zero offset would hide it.
    for (int offsetHours : {0, 9, -5}) {
        engine::TimeZone::SetCurrent(engine::RuleTimeZone::Fixed(offsetHours * 3600));
        const Date saved = Date::FromParts(2024, 3, 7, 18, 30, 5, Orvane::GameOps::DateKind::Utc);
        SaveDataHelper::Set("when", saved);
        // Dates are stored as the timestamp in plain digits, not encrypted as strings are.
        EXPECT_EQ(engine::Prefs::GetString("when"), std::to_string(Utils::ToUnixTimestamp(saved)));
        const Date back = SaveDataHelper::Get("when", Date{});
        EXPECT_EQ(Utils::ToUnixTimestamp(back), Utils::ToUnixTimestamp(saved)) << offsetHours;
        // Saved again, the text does not drift by the zone's offset.
        SaveDataHelper::Set("when", back);
        EXPECT_EQ(Utils::ToUnixTimestamp(SaveDataHelper::Get("when", Date{})), Utils::ToUnixTimestamp(saved));
    }
    engine::Prefs::SetString("when", "not a number");
    const Date fallback = Date::FromParts(2000, 1, 1);
    EXPECT_EQ(SaveDataHelper::Get("when", fallback), fallback);
    // An empty value is treated like one that is not a number: both give the default.
    engine::Prefs::SetString("when", "");
    EXPECT_EQ(SaveDataHelper::Get("when", fallback), fallback);
}

class ShellSound : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Nothing is sent to a sound device; the tests count plays in the recorder by clip name.
        engine::Audio::UseNullBackend();
        // The recorder is static, so counts from an earlier test would add to this one's.
        engine::AudioRecorder::Clear();
    }
    // Builds a manager with one plain sound source, one for music and as many regular ones as
    // asked for, zero included. The sources are children of the manager's object, so they go with
    // it when it is destroyed or carried into another scene.
    Quillet::AudioManager* MakeAudio(int regularSources = 1) {
        engine::GameObject* go = engine::GameObject::Create("Audio");
        // Kept inactive until the configuration and the sources are in place, and activated as the
        // last step.
        go->SetActive(false);
        auto* audio = go->AddComponent<Quillet::AudioManager>();
        audio->_audioConfig = Quillet::ScriptableAudioConfig::Load("Quillet/AudioConfig");
        audio->_soundAudioSource.emplace_back(engine::GameObject::Create("Sfx", go)->AddComponent<engine::AudioSource>());
        for (int i = 0; i < regularSources; ++i)
            audio->_regularSoundAudioSources.emplace_back(
                engine::GameObject::Create("Regular", go)->AddComponent<engine::AudioSource>());
        audio->_musicAudioSource = engine::GameObject::Create("Music", go)->AddComponent<engine::AudioSource>();
        go->SetActive(true);
        return audio;
    }
};

TEST_F(ShellSound, AFreshInstallStoresEverySwitchOnAndAStoredOffStaysOff) {
    Quillet::AudioManager* audio = MakeAudio();
    // Asked for before Init has settled the switches; the music has to be playing once Init has
    // run.
    audio->PlayBackgroundMusic("MenuMusic");
    audio->Init({});
    // The default of -1 tells a stored 1 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("SOUND", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("MUSIC", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("VIBRATE", -1), 1);
    EXPECT_TRUE(audio->_musicAudioSource->isPlaying());

    audio->ToggleMusic();
    audio->ToggleSfx();
    EXPECT_TRUE(audio->_musicAudioSource->mute());
    EXPECT_FALSE(audio->_musicAudioSource->isPlaying());
    // Stands in for the end of a session: the manager is gone and only the stored switches remain
    // for the next one to read.
    engine::Object::DestroyImmediate(audio->gameObject());

    Quillet::AudioManager* again = MakeAudio();
    again->Init({});
    EXPECT_FALSE(again->IsEnableMusic());
    EXPECT_FALSE(again->IsEnableSound());
    // Vibration was not toggled, so it shows that each switch is kept under its own key.
    EXPECT_TRUE(again->IsEnableVibrate());
    again->PlaySfxTapButton();
    // The call itself is allowed with sound off; it just plays nothing.
    EXPECT_EQ(engine::AudioRecorder::CountOf("sfx_button_tap"), 0);
}

TEST_F(ShellSound, PausedMusicResumesWhereItWas) {
    Quillet::AudioManager* audio = MakeAudio();
    audio->Init({});
    audio->PlayBackgroundMusic("MenuMusic");
    Seconds(1);
    audio->PauseMusicBg();
    EXPECT_FALSE(audio->_musicAudioSource->isPlaying());
    audio->ResumeMusicBg();
    EXPECT_TRUE(audio->_musicAudioSource->isPlaying());
    // One second had played before the pause. A restart would begin near 0, so anything above 0.5
    // means the position was kept.
    EXPECT_GT(audio->_musicAudioSource->time(), 0.5f);
    audio->StopBackgroundMusic();
    // Stopping, unlike pausing, also forgets which music was current.
    EXPECT_FALSE(audio->CurrentMusicId().has_value());
}

TEST_F(ShellSound, ARegularSoundPlaysOncePerIntervalAndKeepsPlayingAfterASceneChange) {
    engine::SceneManager::Register("Next", [] {});
    Quillet::AudioManager* audio = MakeAudio();
    // The ids passed to Init are the ones limited by the interval; the ids name entries of the
    // audio configuration, and the recorder counts the clips behind them.
    audio->Init({"CoinCollect"});
    Frame(10);
    audio->PlayRegularSound("CoinCollect", 1);
    // In the same frame as the call before, so it is dropped and the count stays at 1.
    audio->PlayRegularSound("CoinCollect", 1);
    EXPECT_EQ(engine::AudioRecorder::CountOf("sfx_get_coin"), 1);
    Frame(4);  // 0.066 s later
    audio->PlayRegularSound("CoinCollect", 1);
    EXPECT_EQ(engine::AudioRecorder::CountOf("sfx_get_coin"), 2);

    // Not a regular id: every call plays on the first sound source.
    audio->PlayRegularSound("Unlock", 1);
    audio->PlayRegularSound("Unlock", 1);
    EXPECT_EQ(engine::AudioRecorder::CountOf("sfx_unlock_function"), 2);

    // Without this the scene change would take the audio object and its sources along with the old
    // scene.
    engine::SceneManager::DontDestroyOnLoad(audio->gameObject());
    engine::SceneManager::LoadScene("Next");
    Frame(5);
    audio->PlayRegularSound("CoinCollect", 1);
    // The third play shows that the regular source set up before the change still works after it.
    EXPECT_EQ(engine::AudioRecorder::CountOf("sfx_get_coin"), 3);
}

TEST_F(ShellSound, RegularSoundsWithoutARegularSourcePlayAsPlainSounds) {
    Quillet::AudioManager* audio = MakeAudio(0);
    // The same id is given twice and there is no source for either. Init logs this and carries on,
    // and the sound falls back to the plain source.
    audio->Init({"CoinCollect", "CoinCollect"});
    EXPECT_FALSE(errors_.empty());
    audio->PlayRegularSound("CoinCollect", 1);
    EXPECT_EQ(engine::AudioRecorder::CountOf("sfx_get_coin"), 1);
    // The fixture makes a single plain source, so index 5 is out of range.
    audio->PlaySound("CoinCollect", 1, 5);  // no such source: logged, nothing plays
    EXPECT_EQ(engine::AudioRecorder::CountOf("sfx_get_coin"), 1);
}

TEST_F(ShellCore, TheAppObjectPreparesItsContainerAndPausesTheGame) {
    engine::GameObject* go = engine::GameObject::Create("App");
    auto* container = go->AddComponent<Quillet::GameModeContainer>();
    auto* app = go->AddComponent<Quillet::AppManager>();
    engine::GameObject* overlay = engine::GameObject::Create("Loading");
    app->loading = overlay;
    Frame();
    ASSERT_NE(container->Manager(), nullptr);
    EXPECT_EQ(container->Manager()->name(), "Managers");
    engine::GameObject::Create("A", container->Manager());
    engine::GameObject::Create("B", container->Manager());
    // The children are gone after the next frame, while the "Managers" object itself stays and can
    // be filled again.
    container->Clean();
    Frame();
    EXPECT_EQ(container->Manager()->childCount(), 0);

    app->ShowLoading(false);
    EXPECT_FALSE(overlay->activeSelf());
    // Pausing sets the engine's global time scale to 0, so the test has to unpause before it goes
    // on to run frames.
    Quillet::AppManager::PauseGame(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Quillet::AppManager::PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A second copy destroys itself; with no screen manager a show is logged and gives nothing.
    engine::GameObject* copy = engine::GameObject::Create("Copy");
    copy->AddComponent<Quillet::AppManager>();
    Frame();
    // The first instance keeps its place; the later copy is the one that gives way.
    EXPECT_EQ(Quillet::AppManager::Instance(), app);
    EXPECT_EQ(Quillet::AppManager::ShowSafeTopUI<RecordingScreen>("Quillet/Anything"), nullptr);
    EXPECT_FALSE(errors_.empty());
}

TEST_F(ShellCore, TheItemStoreClampsRemovalsAndReportsCoinChanges) {
    Quillet::UserStorage storage;
    // The entries are put in directly and before the subscription, so the starting amounts do not
    // appear in the reported list.
    storage.Items[Quillet::ItemId::Coin] = {Quillet::ItemId::Coin, Quillet::ItemCategory::Currency, 3};
    storage.Items[Quillet::ItemId::Hammer] = {Quillet::ItemId::Hammer, Quillet::ItemCategory::Booster, 1};
    std::vector<int> reported;
    engine::Subscription sub = storage.OnCoinUpdated.Add([&](int q) { reported.push_back(q); });
    // 3 - 5 would be -2; the store stops at 0 and reports the 0 it reached, not the amount asked
    // for.
    storage.SetQuantity(Quillet::ItemId::Coin, 5, Quillet::StorageAction::Remove);
    EXPECT_EQ(storage.GetQuantity(Quillet::ItemId::Coin), 0);
    storage.SetQuantity(Quillet::ItemId::Coin, 10, Quillet::StorageAction::Add);
    storage.SetQuantity(Quillet::ItemId::Hammer, 2, Quillet::StorageAction::Add);
    storage.SetQuantity(Quillet::ItemId::Star, 2, Quillet::StorageAction::Add);  // no entry: nothing
    // Two reports from four changes: the coin at 0 and then at 0 + 10. The hammer's change from 1
    // to 3 is not reported, and neither is the star's, which changed nothing.
    EXPECT_EQ(reported, (std::vector<int>{0, 10}));
    EXPECT_EQ(storage.GetQuantity(Quillet::ItemId::Hammer), 3);
    EXPECT_EQ(storage.GetQuantity(Quillet::ItemId::Star), 0);
    // An item without an entry answers with neutral values, so callers need no check before asking
    // for a quantity or category.
    EXPECT_EQ(storage.GetCategory(Quillet::ItemId::Star), Quillet::ItemCategory::None);
    // Deleting takes out the whole entry and the quantity of 0 plays no part. GetItem then gives
    // null, which an entry merely emptied to 0 would not.
    storage.SetQuantity(Quillet::ItemId::Hammer, 0, Quillet::StorageAction::Delete);
    EXPECT_EQ(storage.GetItem(Quillet::ItemId::Hammer), nullptr);
}

}  // namespace
