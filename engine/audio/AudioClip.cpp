/*
 * Builds clips from WAV and Ogg Vorbis data by reading just enough of the headers to learn
 * channels, rate and length; decoding is left to the back end. AudioClips::Load resolves a name to
 * a file, FromFile looks at its first bytes, and Made fills in the clip. For a WAV whose header
 * fits in that first read, the clip stores only the path, and bytes() loads the data on first
 * request. Failures are logged and give null, which Load turns into a cached silent clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Little-endian, whatever the host. The top byte is widened to unsigned first, because shifting it
// as an int could reach the sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t U64(const uint8_t* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

bool IsWav(const std::vector<uint8_t>& b) {
    return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}
bool IsOgg(const std::vector<uint8_t>& b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }

struct WavInfo {
    int channels = 0, frequency = 0, bits = 0;
    int64_t frames = 0;
};

// What ParseWav answers when the chunks it needs lie past the bytes it was given.
constexpr const char* kNeedMore = "header past the bytes read";

// Walks the RIFF chunks: "fmt " then "data". Empty string on success, else the
// reason. `b` may be the start of a file of `total` bytes: the data chunk's
// length is then bounded by the file, not by what was read.
std::string ParseWav(const std::vector<uint8_t>& b, size_t total, WavInfo& out) {
    if (!IsWav(b)) return "not a RIFF/WAVE file";
    size_t pos = 12;
    bool haveFmt = false;
    int blockAlign = 0;
    while (pos + 8 <= total) {
        // Can happen only when b is the start of a longer file. With total equal to b.size(), the
        // loop condition already rules it out.
        if (pos + 8 > b.size()) return kNeedMore;
        const uint32_t size = U32(&b[pos + 4]);
        const size_t body = pos + 8;
        const size_t avail = total - body;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
            // Checked against the file's size before the bytes in hand, so a file that really ends
            // here is an error and not a request for more.
            if (size < 16 || avail < 16) return "short fmt chunk";
            if (body + 16 > b.size()) return kNeedMore;
            const uint16_t tag = U16(&b[body]);
            out.channels = U16(&b[body + 2]);
            out.frequency = static_cast<int>(U32(&b[body + 4]));
            blockAlign = U16(&b[body + 12]);
            out.bits = U16(&b[body + 14]);
            const bool extensible = tag == 0xFFFE;
            if (tag != 1 && tag != 3 && !extensible) return "unsupported encoding " + std::to_string(tag);
            if (out.channels < 1 || out.channels > 8) return "bad channel count";
            if (out.frequency < 1000 || out.frequency > 384000) return "bad sample rate";
            if (out.bits != 8 && out.bits != 16 && out.bits != 24 && out.bits != 32) return "bad sample size";
            // With at least 1 channel and 8 bits this also proves blockAlign nonzero, which the
            // division in the data branch relies on. For 16-bit stereo it must be 2 * 16 / 8 = 4.
            if (blockAlign != out.channels * out.bits / 8) return "bad block alignment";
            haveFmt = true;
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (!haveFmt) return "data before fmt";
            const size_t bytes = std::min<size_t>(size, avail);  // a truncated file plays what it has
            // For 16-bit stereo, 176400 bytes / 4 gives 44100 frames, one second at 44100 Hz.
            // Left-over bytes of a partial frame are dropped.
            out.frames = static_cast<int64_t>(bytes / static_cast<size_t>(blockAlign));
            return {};
        }
        if (size > avail) break;
        // Chunks are padded to an even length, and the pad byte is not in the size: a body at 44
        // with size 5 puts the next chunk at 50.
        pos = body + size + (size & 1u);
    }
    return haveFmt ? "no data chunk" : "no fmt chunk";
}

// Ogg Vorbis: rate and channels from the identification header, length from
// the granule position of the last page.
bool ParseOgg(const std::vector<uint8_t>& b, int& channels, int& rate, int64_t& frames) {
    const char* tag = "\x01vorbis";
    auto it = std::search(b.begin(), b.end(), tag, tag + 7);
    // The header is read up to offset 15: 7 marker bytes, 4 of version, the channel count at 11
    // and the rate at 12 to 15.
    if (it == b.end() || b.end() - it < 16) return false;
    const size_t at = static_cast<size_t>(it - b.begin());
    channels = b[at + 11];
    rate = static_cast<int>(U32(&b[at + 12]));
    if (channels < 1 || rate <= 0) return false;
    // Searches backwards, starting where a minimal 27-byte page header would still fit, so the
    // first hit is the last page. pos is unsigned, hence the explicit stop at 0 before it could
    // wrap.
    for (size_t pos = b.size() >= 27 ? b.size() - 27 : 0;; --pos) {
        if (std::memcmp(&b[pos], "OggS", 4) == 0 && pos + 14 <= b.size()) {
            const uint64_t granule = U64(&b[pos + 6]);
            // All ones means that no packet ends on this page, so it carries no usable position
            // and the length becomes 0.
            frames = granule == ~0ull ? 0 : static_cast<int64_t>(granule);
            return true;
        }
        if (pos == 0) break;
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::vector<uint8_t> bytes, std::string name) {
    WavInfo info;
    if (const std::string why = ParseWav(bytes, bytes.size(), info); !why.empty()) {
        Log::Error("[Audio] cannot read WAV \"" + name + "\": " + why);
        return nullptr;
    }
    auto clip = Made(AudioFormat::Wav, info.channels, info.frequency, info.frames, std::move(name));
    clip->bytes_ = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Made(AudioFormat format, int channels, int frequency, int64_t frames,
                                           std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->format_ = format;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->frames_ = frames;
    // Divides by the rate, so callers must pass a nonzero one; both parsers reject 0. 66150 frames
    // at 44100 Hz give 1.5 s.
    clip->length_ = static_cast<float>(static_cast<double>(frames) / frequency);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    if (IsWav(bytes)) return FromWav(std::move(bytes), std::move(name));
    if (IsOgg(bytes)) {
        int channels = 0, rate = 0;
        int64_t frames = 0;
        if (!ParseOgg(bytes, channels, rate, frames)) {
            Log::Error("[Audio] cannot read Ogg Vorbis \"" + name + "\"");
            return nullptr;
        }
        auto clip = Made(AudioFormat::Ogg, channels, rate, frames, std::move(name));
        clip->bytes_ = std::move(bytes);
        return clip;
    }
    Log::Error("[Audio] \"" + name + "\" is neither WAV nor Ogg Vorbis");
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    return clip;
}

namespace {

// Up to `limit` bytes from the start of the file (all of it by default); false when unreadable.
bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out, size_t& total,
              size_t limit = SIZE_MAX) {
    // Opened at the end so that tellg gives the file's size. total reports that full size even
    // when limit cuts the read short.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff end = in.tellg();
    if (end < 0) return false;
    total = static_cast<size_t>(end);
    out.resize(std::min(total, limit));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<size_t>(in.gcount()) == out.size();
}

// Enough for the RIFF header and the fmt chunk of any ordinary WAV file.
constexpr size_t kWavHeadBytes = 4096;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& path, std::string name) {
    std::vector<uint8_t> head;
    size_t total = 0;
    if (!ReadFile(path, head, total, kWavHeadBytes)) {
        Log::Error("[Audio] cannot read " + path.string());
        return nullptr;
    }
    if (IsWav(head)) {
        WavInfo info;
        const std::string why = ParseWav(head, total, info);
        if (why.empty()) {
            auto clip = Made(AudioFormat::Wav, info.channels, info.frequency, info.frames, std::move(name));
            // Only the path is kept; bytes() reads the file when the data is first wanted.
            clip->pending_ = path;
            return clip;
        }
        // The header is bad for good, and reading more would not help. FromWav repeats the failing
        // parse on these bytes, which logs the reason and returns null.
        if (why != kNeedMore || total <= head.size()) return FromWav(std::move(head), std::move(name));
    }
    // Reached by Ogg files, by unknown formats, and by WAV files whose data chunk starts late, for
    // instance behind a 6000-byte metadata chunk. These are read whole and keep their bytes from
    // the start.
    if (total > head.size() && !ReadFile(path, head, total)) {
        Log::Error("[Audio] cannot read " + path.string());
        return nullptr;
    }
    return FromBytes(std::move(head), std::move(name));
}

const std::vector<uint8_t>& AudioClip::bytes() const {
    if (!pending_.empty()) {
        const std::filesystem::path path = std::move(pending_);
        // Cleared before the read, so a failing file is tried and logged once; later calls return
        // the empty buffer.
        pending_.clear();
        size_t total = 0;
        if (!ReadFile(path, bytes_, total)) {
            Log::Error("[Audio] cannot read " + path.string() + " for \"" + name_ + "\"");
            bytes_.clear();
        }
    }
    return bytes_;
}

namespace {
// std::less<> lets find take a string_view without building a string for each lookup.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}
}  // namespace

AudioClipPtr AudioClips::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    AudioClipPtr clip;
    const std::string path = "sounds/" + std::string(name);
    if (!name.empty())
        if (auto file = Resources::ResolvePath(path, {".wav", ".ogg"})) clip = AudioClip::FromFile(*file, std::string(name));
    if (!clip) {
        Log::Warning("[Audio] missing sound \"" + std::string(name) + "\", playing silence");
        clip = AudioClip::Silent(std::string(name));
    }
    cache.emplace(std::string(name), clip);
    return clip;
}

// Clips are shared, so those still held by sources or voices live on; the next Load of such a name
// makes a separate clip.
void AudioClips::ClearCache() { Cache().clear(); }

}  // namespace engine
