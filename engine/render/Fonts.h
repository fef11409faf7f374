#pragma once
// Font files through SDL2_ttf, loaded with the first font opened (a start that
// sets no text never maps it nor FreeType and the shaper): DejaVu Sans for Latin text, Noto Sans CJK for
// Chinese, Japanese and Korean. A string containing any CJK character is set in
// the CJK face of the chosen language (simplified Chinese unless told otherwise).
// Bold text takes each face's bold cut (DejaVu Sans Bold, Noto Sans CJK Bold);
// only where that file is missing is the regular face thickened instead.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

enum class FontFace { Auto, Latin, LatinBold, JP, KR, SC, TC, JPBold, KRBold, SCBold, TCBold };

class Fonts {
public:
    static constexpr const char* kLatinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kLatinBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* kCjkBoldPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    // Face to use for a string: Auto picks Latin, or the CJK face of the
    // preferred CJK language when the text holds a CJK character.
    static FontFace Resolve(FontFace requested, std::string_view utf8);
    // Which CJK face Auto picks (set from the chosen language: "ja" JP, "ko" KR,
    // "zh-tw"/"zh-hant" TC, anything else SC).
    static void SetPreferredCjk(FontFace face);
    static FontFace PreferredCjk();
    static FontFace FaceForLanguage(std::string_view languageCode);

    // The bold cut of a face (a bold face stays itself); the face itself when its
    // bold file is missing, so the caller thickens it.
    static FontFace BoldOf(FontFace face);
    static bool IsBoldCut(FontFace face);

    // Opened font at a pixel size (cached); null when the file is missing or the
    // font library cannot be loaded (logged once).
    static TTF_Font* Get(FontFace face, int pixelSize);
    // A run of text in white on a transparent surface, in a font Get() gave;
    // `thicken` draws a face that has no bold cut bold. Null when it cannot be
    // drawn; the caller frees the surface.
    static SDL_Surface* RenderWhite(TTF_Font* font, const std::string& utf8, bool thicken = false);
    // Whether a font library of one of these names loads with every function
    // used here; `error` says why not.
    static bool CanLoadLibrary(std::initializer_list<const char*> names, std::string& error);

    static bool HasCjk(std::string_view utf8);
    static bool IsCjkCodepoint(char32_t cp);

    // Width and height of a single-style run in pixels; an estimate when no font opens.
    static void Measure(FontFace face, int pixelSize, std::string_view utf8, int& width, int& height);
    static int LineHeight(FontFace face, int pixelSize);
    static int Ascent(FontFace face, int pixelSize);
    // Horizontal advance of one character at a size; nullopt when the face lacks it.
    static std::optional<int> GlyphAdvance(char32_t codepoint, int pixelSize, FontFace face = FontFace::Auto);

    // Decodes UTF-8; invalid bytes read as U+FFFD.
    static char32_t NextCodepoint(std::string_view s, size_t& i);

    // Closes every opened font (tests, shutdown).
    static void CloseAll();
};

}  // namespace engine
