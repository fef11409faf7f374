/*
 * Binds SDL2_ttf at run time and serves opened fonts, text measurements and rendered text from it.
 * The measuring functions go through Get, which on first need loads the library, starts it and
 * opens the font, then keeps it in one process-wide cache by face and size. Resolve and BoldOf
 * choose a face beforehand from the text and the font files present. RenderWhite draws with a
 * handle obtained from Get, and such handles last until CloseAll or the end of the process.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/SharedLibrary.h"

namespace engine {

namespace {

// The part of SDL2_ttf the engine calls.
struct TtfApi {
    // Kept beside the pointers bound from it, so that library and pointers share one lifetime.
    std::unique_ptr<SharedLibrary> library;
    // decltype takes the signature from the SDL_ttf header without evaluating the name, so the
    // types stay in step with the header while the address comes from Bind.
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFontIndex) OpenFontIndex = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_FontHeight) FontHeight = nullptr;
    decltype(&TTF_FontAscent) FontAscent = nullptr;
    decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
    decltype(&TTF_GlyphMetrics32) GlyphMetrics32 = nullptr;
    decltype(&TTF_SetFontStyle) SetFontStyle = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
};

// All or nothing: the && chain stops at the first function that fails to bind, and the half-filled
// table is dropped, so a caller never sees a table with null entries.
std::unique_ptr<TtfApi> LoadTtf(std::initializer_list<const char*> names, std::string& error) {
    auto api = std::make_unique<TtfApi>();
    api->library = SharedLibrary::Open(names, error);
    const SharedLibrary* lib = api->library.get();
    if (!lib) return nullptr;
    const bool ok = lib->Bind(api->Init, "TTF_Init", error) && lib->Bind(api->Quit, "TTF_Quit", error) &&
                    lib->Bind(api->OpenFontIndex, "TTF_OpenFontIndex", error) &&
                    lib->Bind(api->CloseFont, "TTF_CloseFont", error) &&
                    lib->Bind(api->FontHeight, "TTF_FontHeight", error) &&
                    lib->Bind(api->FontAscent, "TTF_FontAscent", error) &&
                    lib->Bind(api->FontLineSkip, "TTF_FontLineSkip", error) &&
                    lib->Bind(api->SizeUTF8, "TTF_SizeUTF8", error) &&
                    lib->Bind(api->GlyphIsProvided32, "TTF_GlyphIsProvided32", error) &&
                    lib->Bind(api->GlyphMetrics32, "TTF_GlyphMetrics32", error) &&
                    lib->Bind(api->SetFontStyle, "TTF_SetFontStyle", error) &&
                    lib->Bind(api->RenderUTF8_Blended, "TTF_RenderUTF8_Blended", error);
    if (!ok) return nullptr;
    return api;
}

// Loaded once and kept to the end of the process (the font cache closes its
// fonts while statics are destroyed); null, the reason logged once, when it
// cannot be loaded.
const TtfApi* Ttf() {
    // The initialiser runs once, so a failure is remembered too: null stays null for the rest of
    // the process. release() gives up ownership on purpose, leaving the table usable by the
    // FontCache destructor.
    static const TtfApi* const api = [] {
        std::string error;
        auto loaded = LoadTtf({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}, error);
        if (!loaded) Log::Error("[Text] cannot load the font library (" + error + "); text is not drawn");
        return loaded.release();
    }();
    return api;
}

// Fonts are keyed by face and pixel size, but failures by face alone, since a file that will not
// open at one size is not tried again at another.
struct FontCache {
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    std::set<int> failed;
    FontFace preferredCjk = FontFace::SC;
    bool ttfReady = false;
    ~FontCache() {
        if (!ttfReady) return;  // nothing opened, the library may never have been loaded
        // Fonts have to be closed before Quit, which shuts down the library they belong to.
        for (auto& [k, f] : fonts) Ttf()->CloseFont(f);
        fonts.clear();
        Ttf()->Quit();
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

}  // namespace

// Reads the code point at i and moves i past it. The caller must ensure i < s.size(); i then
// advances by at least one byte, so decoding loops end on malformed text too. E2 82 AC gives (2 <<
// 12) | (2 << 6) | 0x2C = 0x20AC, the euro sign.
char32_t Fonts::NextCodepoint(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Payload of the k-th following byte, or -1 when the text ends or the byte is not of the form
    // 10xxxxxx.
    auto cont = [&](size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (c < 0x80) { ++i; return c; }
    if ((c & 0xE0) == 0xC0) {
        const int b1 = cont(1);
        if (b1 >= 0) { i += 2; return ((c & 0x1F) << 6) | b1; }
    } else if ((c & 0xF0) == 0xE0) {
        const int b1 = cont(1), b2 = cont(2);
        if (b1 >= 0 && b2 >= 0) { i += 3; return ((c & 0x0F) << 12) | (b1 << 6) | b2; }
    } else if ((c & 0xF8) == 0xF0) {
        const int b1 = cont(1), b2 = cont(2), b3 = cont(3);
        if (b1 >= 0 && b2 >= 0 && b3 >= 0) { i += 4; return ((c & 0x07) << 18) | (b1 << 12) | (b2 << 6) | b3; }
    }
    // Only the lead byte is skipped, so a valid character right after a broken sequence is still
    // found. A cut-off E2 82 therefore reads as two replacement characters.
    ++i;
    return 0xFFFD;
}

bool Fonts::IsCjkCodepoint(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) ||   // radicals, kana, CJK symbols, unified ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||   // Hangul syllables
           (cp >= 0x1100 && cp <= 0x11FF) ||   // Hangul jamo
           (cp >= 0xF900 && cp <= 0xFAFF) ||   // compatibility ideographs
           (cp >= 0xFF00 && cp <= 0xFFEF) ||   // full-width forms
           (cp >= 0x20000 && cp <= 0x2FA1F);
}

bool Fonts::HasCjk(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        // ASCII cannot be CJK, so it skips the decoder.
        if (static_cast<unsigned char>(utf8[i]) < 0x80) { ++i; continue; }
        if (IsCjkCodepoint(NextCodepoint(utf8, i))) return true;
    }
    return false;
}

bool Fonts::IsBoldCut(FontFace face) {
    switch (face) {
        case FontFace::LatinBold:
        case FontFace::JPBold:
        case FontFace::KRBold:
        case FontFace::SCBold:
        case FontFace::TCBold: return true;
        default: return false;
    }
}

FontFace Fonts::BoldOf(FontFace face) {
    // The disk is checked once per process; a bold file installed later is not noticed until a
    // restart.
    static const bool latinBold = std::filesystem::is_regular_file(kLatinBoldPath);
    static const bool cjkBold = std::filesystem::is_regular_file(kCjkBoldPath);
    switch (face) {
        // Auto becomes a concrete Latin face here, with or without the bold file.
        case FontFace::Auto:
        case FontFace::Latin: return latinBold ? FontFace::LatinBold : FontFace::Latin;
        case FontFace::JP: return cjkBold ? FontFace::JPBold : face;
        case FontFace::KR: return cjkBold ? FontFace::KRBold : face;
        case FontFace::SC: return cjkBold ? FontFace::SCBold : face;
        case FontFace::TC: return cjkBold ? FontFace::TCBold : face;
        default: return face;
    }
}

void Fonts::SetPreferredCjk(FontFace face) {
    // Other faces, bold cuts included, are ignored, so Resolve can rely on a regular CJK face.
    // Passing on the Latin that FaceForLanguage gives for "en" keeps the earlier choice.
    if (face == FontFace::JP || face == FontFace::KR || face == FontFace::SC || face == FontFace::TC)
        Cache().preferredCjk = face;
}

FontFace Fonts::PreferredCjk() { return Cache().preferredCjk; }

FontFace Fonts::FaceForLanguage(std::string_view code) {
    std::string c;
    // Case and separator are evened out first: "zh_TW" becomes "zh-tw" and matches below.
    for (char ch : code) c += ch == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (c.rfind("ja", 0) == 0) return FontFace::JP;
    if (c.rfind("ko", 0) == 0) return FontFace::KR;
    // Has to come before the general "zh" prefix test, which would claim these codes for
    // simplified Chinese.
    if (c == "zh-tw" || c == "zh-hant" || c == "zh-hk") return FontFace::TC;
    if (c.rfind("zh", 0) == 0) return FontFace::SC;
    return FontFace::Latin;
}

FontFace Fonts::Resolve(FontFace requested, std::string_view utf8) {
    if (requested == FontFace::Auto || requested == FontFace::Latin || requested == FontFace::LatinBold) {
        // Even a LatinBold request yields the regular CJK cut here, so a caller wanting bold
        // applies BoldOf after Resolve, not before.
        if (HasCjk(utf8)) return Cache().preferredCjk;
        return requested == FontFace::Auto ? FontFace::Latin : requested;
    }
    return requested;
}

TTF_Font* Fonts::Get(FontFace face, int pixelSize) {
    FontCache& cache = Cache();
    if (face == FontFace::Auto) face = FontFace::Latin;
    // Done before the key is built, so sizes 600 and 512 share one cached font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(static_cast<int>(face), pixelSize);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    // Checked after the cache, so sizes opened before a failure keep working. Otherwise a failed
    // face returns null at once, without touching the disk or logging again, until CloseAll
    // forgets it.
    if (cache.failed.count(static_cast<int>(face))) return nullptr;
    if (!cache.ttfReady) {
        const TtfApi* ttf = Ttf();
        if (!ttf) {
            cache.failed.insert(static_cast<int>(face));
            return nullptr;
        }
        if (ttf->Init() != 0) {
            // TTF_GetError is SDL's own error call under another name, so it needs no pointer in
            // TtfApi.
            Log::Error(std::string("[Text] cannot start the font renderer: ") + TTF_GetError());
            cache.failed.insert(static_cast<int>(face));
            return nullptr;
        }
        // Also tells the FontCache destructor that there is something to close and quit.
        cache.ttfReady = true;
    }
    const char* path = kLatinPath;
    // A .ttc file holds several faces, and the index picks one: 0 JP, 1 KR, 2 SC, 3 TC, in the
    // same order for regular and bold. The Latin files use 0.
    long index = 0;
    switch (face) {
        case FontFace::LatinBold: path = kLatinBoldPath; break;
        case FontFace::JP: path = kCjkPath; index = 0; break;
        case FontFace::KR: path = kCjkPath; index = 1; break;
        case FontFace::SC: path = kCjkPath; index = 2; break;
        case FontFace::TC: path = kCjkPath; index = 3; break;
        case FontFace::JPBold: path = kCjkBoldPath; index = 0; break;
        case FontFace::KRBold: path = kCjkBoldPath; index = 1; break;
        case FontFace::SCBold: path = kCjkBoldPath; index = 2; break;
        case FontFace::TCBold: path = kCjkBoldPath; index = 3; break;
        default: break;
    }
    TTF_Font* font = Ttf()->OpenFontIndex(path, pixelSize, index);
    if (!font) {
        Log::Error(std::string("[Text] cannot open font ") + path + ": " + TTF_GetError());
        cache.failed.insert(static_cast<int>(face));
        return nullptr;
    }
    cache.fonts[key] = font;
    return font;
}

void Fonts::Measure(FontFace face, int pixelSize, std::string_view utf8, int& width, int& height) {
    TTF_Font* font = Get(Resolve(face, utf8), pixelSize);
    if (!font) {
        int count = 0;
        // Counts characters, not bytes, so a three-byte ideograph weighs as much as a letter. Ten
        // characters at size 20 are estimated as 10 * 20 * 0.55 = 110 wide and 24 high.
        for (size_t i = 0; i < utf8.size();) { NextCodepoint(utf8, i); ++count; }
        width = static_cast<int>(count * pixelSize * 0.55f);
        height = static_cast<int>(pixelSize * 1.2f);
        return;
    }
    // Empty text still has the height of a line, so a layout does not collapse.
    if (utf8.empty()) { width = 0; height = Ttf()->FontHeight(font); return; }
    // A string_view need not end in a zero byte, which the C function requires.
    const std::string s(utf8);
    if (Ttf()->SizeUTF8(font, s.c_str(), &width, &height) != 0) {
        width = 0;
        height = Ttf()->FontHeight(font);
    }
}

int Fonts::LineHeight(FontFace face, int pixelSize) {
    // There is no text to inspect, so Auto means Latin here even when CJK text will be set; pass
    // the resolved face for its own metrics.
    TTF_Font* font = Get(face == FontFace::Auto ? FontFace::Latin : face, pixelSize);
    return font ? Ttf()->FontLineSkip(font) : static_cast<int>(pixelSize * 1.2f);
}

int Fonts::Ascent(FontFace face, int pixelSize) {
    TTF_Font* font = Get(face == FontFace::Auto ? FontFace::Latin : face, pixelSize);
    return font ? Ttf()->FontAscent(font) : pixelSize;
}

std::optional<int> Fonts::GlyphAdvance(char32_t codepoint, int pixelSize, FontFace face) {
    if (face == FontFace::Auto) face = IsCjkCodepoint(codepoint) ? PreferredCjk() : FontFace::Latin;
    TTF_Font* font = Get(face, pixelSize);
    // Get raises sizes below 1 to 1, so a zero or negative size could still return a font; it is
    // refused here.
    if (!font || pixelSize <= 0) return std::nullopt;
    if (!Ttf()->GlyphIsProvided32(font, static_cast<Uint32>(codepoint))) return std::nullopt;
    int minx, maxx, miny, maxy, advance;
    if (Ttf()->GlyphMetrics32(font, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return std::nullopt;
    return advance;
}

// Every pointer Get has returned is invalid afterwards. Failed faces may be tried again, but the
// library stays started, and a library that could not be loaded is not retried.
void Fonts::CloseAll() {
    FontCache& cache = Cache();
    for (auto& [k, f] : cache.fonts) Ttf()->CloseFont(f);
    cache.fonts.clear();
    cache.failed.clear();
}

SDL_Surface* Fonts::RenderWhite(TTF_Font* font, const std::string& utf8, bool thicken) {
    if (!font) return nullptr;  // a font from Get(): the library is loaded
    const TtfApi& ttf = *Ttf();
    if (thicken) ttf.SetFontStyle(font, TTF_STYLE_BOLD);
    SDL_Surface* surface = ttf.RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    // The font object is shared through the cache, so a bold style left on it would show up in
    // later measurements and drawings by other callers.
    if (thicken) ttf.SetFontStyle(font, TTF_STYLE_NORMAL);
    return surface;
}

bool Fonts::CanLoadLibrary(std::initializer_list<const char*> names, std::string& error) {
    // Binds a table of its own and drops it again; the shared one from Ttf() is untouched and
    // TTF_Init is not called.
    return LoadTtf(names, error) != nullptr;
}

}  // namespace engine
