/*
 * Tests clips, sources and back ends of the audio layer, mostly without opening a sound device.
 * Small helpers build WAV and Ogg bytes in memory, which become clips either directly or through
 * files in a temporary folder. Sources then play them on the null back end while the test steps
 * frames of 1/60 s, so play positions follow the stepped time and not the wall clock. Results are
 * read from the recorder, the voice count and the log. These are static state shared by the whole
 * process, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Little-endian, as WAV and Ogg require: 8000 is 0x1F40 and goes in as 40 1F.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, so 44100 (0x0000AC44) becomes 44 AC 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v));
    Put16(b, static_cast<uint16_t>(v >> 16));
}
// Copies exactly four characters without a terminator, so the tag must have at least four.
void PutTag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

// A WAV file of `seconds` of silence; `dataBytesOverride` fakes a header that promises more.
std::vector<uint8_t> Wav(float seconds, int rate = 8000, int channels = 1, int bits = 16, int encoding = 1,
                         int64_t dataBytesOverride = -1) {
    // Bytes per frame: 8-bit stereo gives 2. The integer division turns 12-bit mono into 1, which
    // is fine for a file meant to be refused.
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    // The cast cuts off a part frame: 0.25 s at 22050 Hz is 5512.5, so 5512 frames are written and
    // the length is a hair short, within the tests' tolerance of 0.001 s.
    const uint32_t frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    const uint32_t dataBytes = frames * block;
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
    // data chunk's header make 36, plus the samples.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, static_cast<uint16_t>(encoding));
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate) * block);
    Put16(b, static_cast<uint16_t>(block));
    Put16(b, static_cast<uint16_t>(bits));
    PutTag(b, "data");
    // Any override from 0 up replaces the promised size, while the bytes appended below stay as
    // computed from `seconds`.
    Put32(b, dataBytesOverride >= 0 ? static_cast<uint32_t>(dataBytesOverride) : dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// The pages an Ogg Vorbis reader needs for the length: the identification header and a last page.
std::vector<uint8_t> OggStub(int channels, int rate, uint64_t lastGranule) {
    std::vector<uint8_t> b;
    PutTag(b, "OggS");
    // With the tag this makes 28 bytes, the length of a page header with a single segment entry,
    // so the identification packet starts where a reader looks for it.
    b.resize(b.size() + 24, 0);
    const char id[] = "\x01vorbis";
    // Seven bytes: the packet type 1 and "vorbis", without the literal's terminating zero.
    b.insert(b.end(), id, id + 7);
    Put32(b, 0);  // version
    b.push_back(static_cast<uint8_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    b.resize(b.size() + 16, 0);
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(4);  // end of stream
    // The granule position is the number of samples up to the end of the page, 64 bits with the
    // low half first. The length is this divided by the rate.
    Put32(b, static_cast<uint32_t>(lastGranule));
    Put32(b, static_cast<uint32_t>(lastGranule >> 32));
    b.resize(b.size() + 20, 0);
    return b;
}

// Clips for the source tests, where just the name and the length matter.
AudioClipPtr Clip(const std::string& name, float seconds) { return AudioClip::FromWav(Wav(seconds), name); }

}  // namespace

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    // Other suites may run in the same process, so the resources folder and console logging are
    // put back as well.
    void TearDown() override {
        Clean();
        Paths::SetResourcesDir({});
        Log::SetConsoleEnabled(true);
    }
    // The shutdown comes first, while the test's back end is still in place, so a back end can be
    // called after the test body has ended. The null back end is then set again, which undoes
    // whatever the test installed. The log counts are cleared last, so messages from the cleaning
    // itself don't count.
    void Clean() {
        Application::Shutdown();
        FrameHooks::Clear();
        SceneManager::ClearRegistry();
        Audio::Reset();
        Audio::UseNullBackend();
        AudioClips::ClearCache();
        Log::SetConsoleEnabled(false);
        Log::ResetCounts();
    }
    // The source belongs to its game object, so tests neither delete it nor use it after the
    // object is destroyed. The object's name is what the recorder reports as the source.
    static AudioSource* Source(const std::string& name = "Music") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    // Adding 0.5 rounds to the nearest whole frame: 0.4 s gives 24.5, cut to 24 frames.
    static void Seconds(double s) { Application::StepFrames(static_cast<int>(s * 60 + 0.5), 1.0 / 60.0); }
};

// ---- clips ----

struct WavCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool ok;
    // Length and channels are compared for accepted files only; refused ones leave them at 0.
    float length;
    int channels;
};

TEST_F(AudioTest, WavBytesDecodeIntoAClip) {
    // 8000 * 2 * 4 promises 64000 bytes, but only 16000 follow. The clip's length must come from
    // the bytes present.
    auto truncated = Wav(1.0f, 8000, 1, 16, 1, 8000 * 2 * 4);  // header promises 4 s, holds 1 s
    auto garbage = std::vector<uint8_t>{'R', 'I', 'F', 'F', 1, 2, 3};
    auto noData = Wav(0.5f);
    // The first 36 bytes are the RIFF header (12) and the whole fmt chunk (24), so the cut falls
    // right before the data chunk.
    noData.resize(36);
    const WavCase cases[] = {
        {"16-bit mono", Wav(0.5f), true, 0.5f, 1},
        {"8-bit stereo", Wav(0.25f, 22050, 2, 8), true, 0.25f, 2},
        {"32-bit float", Wav(1.0f, 44100, 2, 32, 3), true, 1.0f, 2},
        {"truncated data plays what it holds", truncated, true, 1.0f, 1},
        {"garbage", garbage, false, 0, 0},
        {"no data chunk", noData, false, 0, 0},
        {"unsupported encoding", Wav(0.5f, 8000, 1, 16, 2), false, 0, 0},
        {"bad sample size", Wav(0.5f, 8000, 1, 12), false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count adds up over the cases, so it is cleared to check that a refused file logs
        // exactly one error and a good one none.
        Log::ResetCounts();
        auto clip = AudioClip::FromWav(c.bytes, "web");
        ASSERT_EQ(clip != nullptr, c.ok);
        EXPECT_EQ(Log::ErrorCount(), c.ok ? 0 : 1);
        if (!clip) continue;
        EXPECT_EQ(clip->name(), "web");
        EXPECT_EQ(clip->format(), AudioFormat::Wav);
        EXPECT_NEAR(clip->length(), c.length, 1e-3f);
        EXPECT_EQ(clip->channels(), c.channels);
    }
}

// A granule position of 88200 at 44100 Hz gives 2 s. The stub holds no audio data at all, so the
// length can't come from decoding.
TEST_F(AudioTest, OggLengthComesFromItsLastPage) {
    auto clip = AudioClip::FromBytes(OggStub(2, 44100, 88200), "theme");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format(), AudioFormat::Ogg);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), 2.0f, 1e-4f);
    // The tag alone is enough to be taken for Ogg but has no header behind it, and the result must
    // be null.
    EXPECT_EQ(AudioClip::FromBytes({'O', 'g', 'g', 'S'}, "bad"), nullptr);
}

TEST_F(AudioTest, ClipsLoadByNameAndAMissingOneWarnsOnceAndIsSilent) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("gf_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sounds");
    {
        const auto bytes = Wav(0.75f);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before it is loaded.
        std::ofstream(dir / "sounds" / "coin.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                          static_cast<std::streamsize>(bytes.size()));
        std::ofstream(dir / "sounds" / "broken.wav", std::ios::binary) << "not a wav";
    }
    Paths::SetResourcesDir(dir);
    int warnings = 0;
    const int id = Log::AddListener([&](std::string_view, std::string_view, LogType t) { warnings += t == LogType::Warning; });

    AudioClipPtr coin = AudioClips::Load("coin");
    ASSERT_FALSE(coin->silent());
    EXPECT_NEAR(coin->length(), 0.75f, 1e-3f);
    EXPECT_EQ(AudioClips::Load("coin"), coin);  // cached: the same clip
    EXPECT_EQ(warnings, 0);

    // Unlike FromWav and FromFile, loading by name gives a silent clip and not null, so callers
    // can play the result without a check.
    AudioClipPtr missing = AudioClips::Load("nope");
    EXPECT_TRUE(missing->silent());
    EXPECT_EQ(missing->name(), "nope");
    EXPECT_EQ(AudioClips::Load("nope"), missing);
    EXPECT_EQ(warnings, 1);  // once per name
    EXPECT_TRUE(AudioClips::Load("broken")->silent());
    EXPECT_TRUE(AudioClips::Load("../etc/passwd")->silent());  // unsafe path never read
    // One warning each for "nope", "broken" and the path; the second load of "nope" added none.
    EXPECT_EQ(warnings, 3);

    // A silent clip still "plays" (recorded) and ends at once.
    AudioSource* s = Source();
    s->SetClip(missing);
    s->Play();
    EXPECT_EQ(AudioRecorder::CountOf("nope"), 1);
    Seconds(0.1);
    EXPECT_FALSE(s->isPlaying());
    // The listener holds a reference to a local counter, so it has to go before the test returns.
    Log::RemoveListener(id);
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, AClipFromAFileKnowsItsLengthAtOnceAndReadsItsSamplesOnFirstUse) {
    const auto dir = std::filesystem::temp_directory_path() / ("gf_audio_file_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return dir / name;
    };
    // A WAV whose fmt chunk lies behind a large metadata chunk.
    std::vector<uint8_t> late = Wav(0.5f);
    // The chunk adds 8 + 6000 bytes at offset 12, right behind WAVE, which moves the fmt chunk to
    // byte 6020. A reader that looks only at the start of the file, or expects fmt at a fixed
    // place, misses it.
    std::vector<uint8_t> list;
    PutTag(list, "LIST");
    Put32(list, 6000);
    list.resize(list.size() + 6000, 'x');
    late.insert(late.begin() + 12, list.begin(), list.end());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        AudioFormat format;
        float length;
    };
    // The truncated case promises 16000 bytes, 1 s, and holds 4000, so 0.25 s is expected. The
    // tiny one is a bare 44-byte header: valid, with length 0.
    const Case cases[] = {
        {"plain.wav", Wav(0.75f), AudioFormat::Wav, 0.75f},
        {"late-fmt.wav", late, AudioFormat::Wav, 0.5f},
        {"truncated.wav", Wav(0.25f, 8000, 1, 16, 1, 8000 * 2), AudioFormat::Wav, 0.25f},  // plays what it has
        {"theme.ogg", OggStub(2, 44100, 44100), AudioFormat::Ogg, 1.0f},
        {"tiny.wav", Wav(0), AudioFormat::Wav, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = write(c.name, c.bytes);
        AudioClipPtr clip = AudioClip::FromFile(path, c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->format(), c.format);
        // The length is checked before the first call of bytes(), so it must be known without the
        // samples having been asked for.
        EXPECT_NEAR(clip->length(), c.length, 1e-3f);
        EXPECT_EQ(clip->bytes(), c.bytes);
        EXPECT_EQ(clip->bytes(), c.bytes);  // read once, kept
    }
    // An unknown format and an absent file both give null here, in contrast to loading by name.
    EXPECT_EQ(AudioClip::FromFile(write("text.wav", {'h', 'i'}), "text"), nullptr);
    EXPECT_EQ(AudioClip::FromFile(dir / "absent.wav", "absent"), nullptr);

    // A file gone before its first play: no samples, one error, no crash.
    const auto gone = write("gone.wav", Wav(0.5f));
    AudioClipPtr clip = AudioClip::FromFile(gone, "gone");
    ASSERT_NE(clip, nullptr);
    // Removed after the clip was made, so the header was read but the samples were not.
    std::filesystem::remove(gone);
    int errors = 0;
    const int id = Log::AddListener([&](std::string_view, std::string_view, LogType t) { errors += t == LogType::Error; });
    EXPECT_TRUE(clip->bytes().empty());
    // The second call must not try and report again, hence a single error for two calls. The
    // length learned from the header stays.
    EXPECT_TRUE(clip->bytes().empty());
    EXPECT_EQ(errors, 1);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    Log::RemoveListener(id);
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, TheMixerLibraryLoadsWhole) {
    std::string error;
    // Needs SDL2_mixer to be installed on the machine that runs the tests.
    EXPECT_TRUE(CanLoadMixerLibrary({"libSDL2_mixer-2.0.so.0"}, error)) << error;
    // A missing library and one without the mixer's functions are refused, and say why.
    EXPECT_FALSE(CanLoadMixerLibrary({"libgearfront-no-such-mixer.so"}, error));
    EXPECT_NE(error.find("libgearfront-no-such-mixer.so"), std::string::npos) << error;
    // SDL2 itself loads but exports none of the mixer's functions, so this reaches the symbol
    // check and not the load failure above.
    EXPECT_FALSE(CanLoadMixerLibrary({"libSDL2-2.0.so.0"}, error));
    EXPECT_NE(error.find("has no Mix_"), std::string::npos) << error;
}

// ---- sources on the null back end ----

TEST_F(AudioTest, NullBackendRecordsEveryPlay) {
    EXPECT_STREQ(Audio::BackendName(), "null");
    AudioSource* s = Source("Music");
    s->SetClip(Clip("bgm", 2));
    s->SetLoop(true);
    s->SetVolume(1.5f);  // clamped
    s->Play();
    // The record of the track keeps the volume it started with, 1.0, so this change shows up only
    // in the next play.
    s->SetVolume(0.5f);
    // A one-shot's volume is scaled by the source's: 0.5 * 0.5 = 0.25.
    s->PlayOneShot(Clip("hit", 0.2f), 0.5f);
    s->SetMute(true);
    s->PlayOneShot(Clip("hit", 0.2f));
    // Played without a source, so the record's source name is empty.
    Audio::PlayOneShot(Clip("coin", 0.1f), 0.8f);

    const auto& r = AudioRecorder::Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].clip, "bgm");
    EXPECT_FALSE(r[0].oneShot);
    EXPECT_TRUE(r[0].loop);
    EXPECT_FLOAT_EQ(r[0].volume, 1.0f);
    EXPECT_EQ(r[0].source, "Music");
    EXPECT_EQ(r[1].clip, "hit");
    EXPECT_TRUE(r[1].oneShot);
    EXPECT_FLOAT_EQ(r[1].volume, 0.25f);
    EXPECT_TRUE(r[2].muted);
    EXPECT_EQ(r[3].clip, "coin");
    EXPECT_EQ(r[3].source, "");
    // The track and three one-shots. Muted voices count too, and no frame was stepped, so none has
    // ended.
    EXPECT_EQ(Audio::ActiveVoiceCount(), 4);
}

TEST_F(AudioTest, PlayStateFollowsTheClipLength) {
    AudioSource* once = Source("Once");
    once->SetClip(Clip("jingle", 0.5f));
    once->Play();
    AudioSource* looped = Source("Loop");
    looped->SetClip(Clip("bgm", 0.5f));
    looped->SetLoop(true);
    looped->Play();
    Seconds(0.4);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.4f, 0.02f);
    // Now 0.6 s in, past the 0.5 s clip: the single play has ended while the loop has wrapped
    // round.
    Seconds(0.2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    Seconds(1.5);
    EXPECT_TRUE(looped->isPlaying());
    // After 2.1 s in all, the position is still within the clip and doesn't add up over the
    // rounds.
    EXPECT_LT(looped->time(), 0.5f);

    looped->Pause();
    EXPECT_FALSE(looped->isPlaying());
    // Time must stand still during the pause, so a second of frames leaves this value as it is.
    const float at = looped->time();
    Seconds(1);
    EXPECT_FLOAT_EQ(looped->time(), at);
    looped->UnPause();
    EXPECT_TRUE(looped->isPlaying());
    looped->Stop();
    EXPECT_FALSE(looped->isPlaying());
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
}

// The track and the one-shot behave differently: disabling holds the track for later but ends the
// one-shot for good.
TEST_F(AudioTest, DisablingPausesAndEnablingResumesAPlayingTrack) {
    AudioSource* s = Source();
    s->SetClip(Clip("bgm", 3));
    s->Play();
    s->PlayOneShot(Clip("hit", 2));
    Seconds(0.5);
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Audio::ActiveVoiceCount(), 1);  // the one-shot stopped, the track waits
    Seconds(1);
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    // Still 0.5 s although another second has passed, since the position is held while the source
    // is disabled.
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
    EXPECT_EQ(AudioRecorder::CountOf("bgm"), 1);  // resumed, not played again

    // Same through the object's active flag.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());

    // A paused or stopped track stays so across a disable.
    s->Pause();
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_FALSE(s->isPlaying());
    s->Stop();
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayOnADisabledSourceStartsWhenEnabledAndANewClipReplacesTheTrack) {
    AudioSource* s = Source();
    s->SetEnabled(false);
    s->SetClip(Clip("chapter1", 5));
    s->SetLoop(true);
    // The request is remembered but not recorded, and the play is counted when the source is
    // enabled.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioRecorder::Records().size(), 0u);
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(AudioRecorder::CountOf("chapter1"), 1);

    AudioClipPtr next = Clip("chapter2", 5);
    s->SetClip(next);
    EXPECT_FALSE(s->isPlaying());  // another clip stops the old track
    s->Play();
    s->SetClip(next);              // the same clip changes nothing
    EXPECT_TRUE(s->isPlaying());

    // No frame is stepped before the count is read, so the voice has to stop with the destruction
    // itself and not at the next update.
    Object::Destroy(s->gameObject());
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, MixerBackEndFallsBackToMutedWhenNoDeviceOpens) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, since the setenv calls below may invalidate the pointer from getenv.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // SDL knows no driver of this name, so the open fails the same way on each machine.
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_STREQ(Audio::BackendName(), "null");
    EXPECT_FALSE(Audio::IsAudible());
    EXPECT_GE(Log::WarningCount(), 1);
    AudioSource* s = Source();
    s->SetClip(Clip("bgm", 1));
    s->Play();
    EXPECT_TRUE(s->isPlaying());  // muted, but keeps its state

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy driver needs no hardware, but the open can still fail, for instance where the
    // mixer library is missing, and this part is then skipped.
    if (Audio::OpenDevice()) {
        EXPECT_STREQ(Audio::BackendName(), "sdl2_mixer");
        // Played again so that the track starts on the newly opened back end.
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        Seconds(1.2);
        EXPECT_FALSE(s->isPlaying());
    }
    // The device is released before the driver variable is restored. An empty saved value stands
    // for an unset variable.
    Audio::Reset();
    if (saved.empty())
        ::unsetenv("SDL_AUDIODRIVER");
    else
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

namespace {
// Audible stand-in that logs what the mixer is told.
class FakeMixer final : public AudioBackend {
public:
    // The log is borrowed, not owned, and must outlive the back end.
    explicit FakeMixer(std::vector<std::string>* log) : log_(log) {}
    const char* name() const override { return "fake"; }
    bool audible() const override { return true; }
    // Handles count up from 0 in the order of the starts, so the expected log lines can name them.
    int Start(const AudioClipPtr& clip, float, bool) override {
        log_->push_back("start " + clip->name());
        return next_++;
    }
    // Not logged, so volume updates can't disturb the exact comparisons of the log.
    void SetVolume(int, float) override {}
    void Pause(int h) override { log_->push_back("pause " + std::to_string(h)); }
    void Resume(int h) override { log_->push_back("resume " + std::to_string(h)); }
    void Stop(int h) override { log_->push_back("stop " + std::to_string(h)); }
    // Never reports an end, so the back end doesn't finish a voice while the test is running.
    bool Finished(int) override { return false; }

private:
    std::vector<std::string>* log_;
    int next_ = 0;
};
}  // namespace

// Two kinds of pause meet here: the music, handle 0, is paused by the application alone, while the
// other voice, handle 1, was already paused by the caller and must stay so when the application
// resumes.
TEST_F(AudioTest, ApplicationPauseHoldsTheMixerAndResumesOnlyWhatWasRunning) {
    static std::vector<std::string> log;  // outlives the test: teardown still talks to the mixer
    log.clear();
    Audio::UseBackend(std::make_unique<FakeMixer>(&log));
    AudioSource* music = Source("Music");
    music->SetClip(Clip("bgm", 10));
    music->Play();
    AudioSource* fx = Source("Fx");
    fx->SetClip(Clip("loop", 10));
    fx->Play();
    fx->Pause();
    Seconds(0.5);
    // Drops the starts and the caller's own "pause 1", so that the log shows only what the
    // application's pause does.
    log.clear();

    Application::SetPaused(true);
    // Half a second of frames passes, yet the music's time must remain at 0.5 s and "pause 0" must
    // be sent just once.
    Application::StepFrames(30, 1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"pause 0"}));  // the user-paused voice is left alone
    EXPECT_TRUE(music->isPlaying());                         // its state is unchanged ...
    EXPECT_NEAR(music->time(), 0.5f, 0.02f);                 // ... and its time stands still
    Application::SetPaused(false);
    Application::StepFrames(1, 1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"pause 0", "resume 0"}));
    // The application's pause has not used up the caller's: an explicit UnPause still resumes
    // handle 1.
    fx->UnPause();
    EXPECT_EQ(log.back(), "resume 1");
}
