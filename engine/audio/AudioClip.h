#pragma once
// A sound: its name, length and format, and the encoded bytes (WAV or Ogg
// Vorbis) the mixer back end decodes. A silent clip (missing or unreadable
// file) has length 0 and plays nothing. A WAV clip loaded from a file knows its
// format and length from the header; its bytes are read when first asked for
// (the mixer decoding it), so a run that plays nothing reads no samples.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioFormat { None, Wav, Ogg };

class AudioClip {
public:
    // Decodes WAV bytes (PCM 8/16/24/32-bit or 32-bit float). Null with a logged
    // error when the bytes are not a readable WAV file.
    static std::shared_ptr<AudioClip> FromWav(std::vector<uint8_t> bytes, std::string name);
    // WAV or Ogg Vorbis, told apart by their headers.
    static std::shared_ptr<AudioClip> FromBytes(std::vector<uint8_t> bytes, std::string name);
    static std::shared_ptr<AudioClip> Silent(std::string name);
    // A WAV or Ogg Vorbis file; null with a logged error when it is neither.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& path, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int64_t samples() const { return frames_; }  // per channel
    AudioFormat format() const { return format_; }
    bool silent() const { return format_ == AudioFormat::None; }
    // The encoded file; empty (with a logged error) when a file that has
    // since become unreadable is read for the first time.
    const std::vector<uint8_t>& bytes() const;

    // Mixer data the back end attaches (decoded chunk); owned by the back end.
    mutable void* backendData = nullptr;

private:
    static std::shared_ptr<AudioClip> Made(AudioFormat format, int channels, int frequency, int64_t frames,
                                           std::string name);
    std::string name_;
    AudioFormat format_ = AudioFormat::None;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    mutable std::vector<uint8_t> bytes_;
    mutable std::filesystem::path pending_;  // the file bytes_ is still to be read from
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Clips by name from resources/sounds (NAME.wav, then NAME.ogg), cached: the
// same name gives the same clip. A missing or unreadable clip gives a silent
// clip of that name and one warning per name.
class AudioClips {
public:
    static AudioClipPtr Load(std::string_view name);
    static void ClearCache();
};

}  // namespace engine
