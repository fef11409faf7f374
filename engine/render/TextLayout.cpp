/*
 * Turns a tagged string into positioned runs of one style each, and draws such runs as textured
 * quads. Text passes from Parse (styled segments) through Atomize (measured words, spaces, breaks
 * and pictures) to BreakLines, and LayoutAtSize places the result; Build repeats that chain at
 * several sizes when best fit is on. Emit takes the finished runs later and fetches a glyph image
 * for each text run from a process-wide cache, which RunTexture fills and TrimCache cuts back.
 * Layout measures through Fonts and never touches that cache.
 */
#include "engine/render/TextLayout.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/render/Sprites.h"

namespace engine {

namespace {

// The tag state at one point of the text. Sizes are already scaled to the size being laid out, so
// they can be measured as they stand.
struct Style {
    Color color;
    int size = 36;
    bool underline = false;
    bool bold = false;
    // Upward shift in layout units: it is subtracted from y, which grows downwards.
    float voffset = 0;
};

// A sprite index of 0 or more marks an inline picture with empty text; -1 marks text, which Parse
// never leaves empty.
struct Segment {
    std::string text;
    Style style;
    int sprite = -1;
};

// Only `s` is lowered, so `prefix` must be given in lower case: "COLOR=red" matches "color=", but
// nothing can match "Color=".
bool StartsWithCi(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Reading stops at the first character that is not part of the number, so a unit may follow: "50%"
// gives 50. `ok` is false when no number leads the text or when it is infinite or NaN. The copy
// supplies the terminating zero that strtof needs.
float ParseNumber(std::string_view s, bool& ok) {
    std::string t(s);
    char* end = nullptr;
    const float v = std::strtof(t.c_str(), &end);
    ok = end && end != t.c_str() && std::isfinite(v);
    return v;
}

// Takes off one pair of equal quotes. A value with unequal quotes, or with one at a single end,
// comes back as it is.
std::string Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Splits rich text into styled segments. A tag that is not understood is kept as text.
std::vector<Segment> Parse(std::string_view text, const TextSettings& settings, int baseSize, bool rich) {
    std::vector<Segment> out;
    Style base;
    // White leaves the tint in Emit unchanged when the two are multiplied, so untagged text shows
    // the plain tint.
    base.color = Color::White();
    base.size = baseSize;
    base.underline = settings.underline;
    base.bold = settings.bold;
    // One stack per kind of tag lets tags close in any order, as each closing tag restores its own
    // field alone. In "<b><u>x</b>y</u>" the y is still underlined but no longer bold. A closing
    // tag with nothing open falls back to the base value.
    std::vector<Style> colorStack, sizeStack, uStack, bStack, vStack;
    Style cur = base;
    std::string pending;
    // Must run before `cur` changes, because the pending text takes whatever style is current at
    // the flush.
    auto flush = [&] {
        if (!pending.empty()) out.push_back({pending, cur, -1});
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                Style next = cur;
                if (StartsWithCi(tag, "color=")) {
                    auto c = Color::Parse(Unquote(tag.substr(6)));
                    if (c) { flush(); colorStack.push_back(cur); next.color = *c; cur = next; }
                    else handled = false;
                } else if (StartsWithCi(tag, "/color")) {
                    flush();
                    if (!colorStack.empty()) { cur.color = colorStack.back().color; colorStack.pop_back(); }
                    else cur.color = base.color;
                } else if (StartsWithCi(tag, "size=")) {
                    std::string v = Unquote(tag.substr(5));
                    bool ok = false;
                    float n = ParseNumber(v, ok);
                    if (ok) {
                        flush();
                        sizeStack.push_back(cur);
                        // A percentage refers to the base size, not to an enclosing size tag: at
                        // base 36, <size=50%> gives 18. A plain number is in units of fontSize:
                        // with fontSize 36 laid out at 18, <size=72> gives 36.
                        if (!v.empty() && v.back() == '%') n = baseSize * n / 100.0f;
                        else n = n * baseSize / std::max(1, settings.fontSize);  // scales with best fit
                        // The clamp keeps the result a whole size from 1 to 512, so <size=0> asks
                        // for size 1.
                        cur.size = static_cast<int>(std::lround(std::clamp(n, 1.0f, 512.0f)));
                    } else handled = false;
                } else if (StartsWithCi(tag, "/size")) {
                    flush();
                    if (!sizeStack.empty()) { cur.size = sizeStack.back().size; sizeStack.pop_back(); }
                    else cur.size = base.size;
                } else if (tag == "u" || tag == "U") {
                    flush(); uStack.push_back(cur); cur.underline = true;
                } else if (tag == "/u" || tag == "/U") {
                    flush();
                    if (!uStack.empty()) { cur.underline = uStack.back().underline; uStack.pop_back(); }
                    else cur.underline = base.underline;
                } else if (tag == "b" || tag == "B") {
                    flush(); bStack.push_back(cur); cur.bold = true;
                } else if (tag == "/b" || tag == "/B") {
                    flush();
                    if (!bStack.empty()) { cur.bold = bStack.back().bold; bStack.pop_back(); }
                    else cur.bold = base.bold;
                } else if (tag == "i" || tag == "I" || tag == "/i" || tag == "/I") {
                    // Italic has no face here; the tag is dropped.
                } else if (StartsWithCi(tag, "voffset=")) {
                    std::string v = Unquote(tag.substr(8));
                    bool ok = false;
                    float n = ParseNumber(v, ok);
                    if (ok) {
                        flush();
                        vStack.push_back(cur);
                        if (v.size() >= 2 && v.substr(v.size() - 2) == "em") n *= cur.size;
                        // The clamp comes before the scaling. A plain offset shrinks along with
                        // best fit: with fontSize 36 laid out at 18, <voffset=10> gives 5. The max
                        // avoids a division by a fontSize of 0.
                        cur.voffset = std::clamp(n, -2000.0f, 2000.0f) * baseSize / std::max(1, settings.fontSize);
                    } else handled = false;
                } else if (StartsWithCi(tag, "/voffset")) {
                    flush();
                    if (!vStack.empty()) { cur.voffset = vStack.back().voffset; vStack.pop_back(); }
                    else cur.voffset = 0;
                } else if (StartsWithCi(tag, "sprite=")) {
                    bool ok = false;
                    const float n = ParseNumber(Unquote(tag.substr(7)), ok);
                    // A picture becomes a segment at once and takes its size from the current
                    // style. Negative numbers are refused, since -1 means text. `cur` stays as it
                    // was, so the tag needs no closing one.
                    if (ok && n >= 0) { flush(); out.push_back({{}, cur, static_cast<int>(n)}); }
                    else handled = false;
                } else {
                    handled = false;
                }
                if (handled) { i = close + 1; continue; }
            }
        }
        // Reached by plain characters and by a '<' whose tag was refused. Taking just one
        // character lets a later tag still be found: in "1 < 2 <b>x" the first '<' stays as text
        // and <b> works.
        pending += text[i];
        ++i;
    }
    flush();
    return out;
}

enum class AtomKind { Word, Space, Newline, Sprite };

// The smallest piece that line breaking moves as a whole. Atomize fills in the measures; a newline
// keeps width 0.
struct Atom {
    AtomKind kind;
    std::string text;
    Style style;
    int sprite = -1;
    FontFace face;
    float width = 0;
    float lineHeight = 0;
};

std::vector<Atom> Atomize(const std::vector<Segment>& segs, FontFace requestedFace, std::string_view whole) {
    std::vector<Atom> atoms;
    // One face for the whole string, so a mixed line shares its baseline.
    const FontFace face = Fonts::Resolve(requestedFace, whole);
    for (const Segment& seg : segs) {
        const FontFace f = seg.style.bold ? Fonts::BoldOf(face) : face;
        if (seg.sprite >= 0) {
            Atom a{AtomKind::Sprite, {}, seg.style, seg.sprite, f};
            // A picture is a square whose side is the font size, so at size 36 it advances the
            // line by 36.
            a.width = seg.style.size * 1.0f;
            a.lineHeight = static_cast<float>(Fonts::LineHeight(f, seg.style.size));
            atoms.push_back(a);
            continue;
        }
        const std::string& s = seg.text;
        std::string word;
        auto pushWord = [&] {
            if (word.empty()) return;
            atoms.push_back({AtomKind::Word, word, seg.style, -1, f});
            word.clear();
        };
        for (size_t i = 0; i < s.size();) {
            const size_t start = i;
            // NextCodepoint moves `i` past the character it reads, so the bytes from `start` to
            // `i` are that whole character, even when it takes several bytes.
            const char32_t cp = Fonts::NextCodepoint(s, i);
            if (cp == '\n') { pushWord(); atoms.push_back({AtomKind::Newline, {}, seg.style, -1, f}); continue; }
            // Skipped without ending the word, so "\r\n" makes one break, not two.
            if (cp == '\r') continue;
            // Each blank is an atom of its own, and a tab counts as one space.
            if (cp == ' ' || cp == '\t') {
                pushWord();
                atoms.push_back({AtomKind::Space, " ", seg.style, -1, f});
                continue;
            }
            // A CJK character stands alone as a word, which is what lets BreakLines break on
            // either side of it without a space.
            if (Fonts::IsCjkCodepoint(cp)) {
                pushWord();
                atoms.push_back({AtomKind::Word, std::string(s.substr(start, i - start)), seg.style, -1, f});
                continue;
            }
            word.append(s, start, i - start);
        }
        pushWord();
    }
    for (Atom& a : atoms) {
        if (a.kind == AtomKind::Sprite) continue;
        a.lineHeight = static_cast<float>(Fonts::LineHeight(a.face, a.style.size));
        // A newline has its height set by now, which BreakLines uses for blank lines, but it has
        // no text to measure.
        if (a.kind == AtomKind::Newline) continue;
        int w = 0, h = 0;
        Fonts::Measure(a.face, a.style.size, a.text, w, h);
        a.width = static_cast<float>(w);
    }
    return atoms;
}

// The pointers lead into the vector given to BreakLines, which must outlive the lines and must not
// grow meanwhile.
struct Line {
    std::vector<const Atom*> atoms;
    float width = 0;
    float height = 0;
};

// Fills lines greedily: an atom joins the current line until the next one would pass `maxWidth`.
// Without `wrap`, or with a width of 0 or less, newlines are the only breaks.
std::vector<Line> BreakLines(const std::vector<Atom>& atoms, bool wrap, float maxWidth, float baseLineHeight) {
    // Starting with one line means that empty text still lays out as a single line of base height.
    std::vector<Line> lines(1);
    float x = 0;
    for (const Atom& a : atoms) {
        Line* line = &lines.back();
        if (a.kind == AtomKind::Newline) {
            // Gives a blank line the height of the style its newline stands in. A line that has
            // atoms ignores the newline's height.
            if (line->atoms.empty()) line->height = std::max(line->height, a.lineHeight);
            lines.emplace_back();
            x = 0;
            continue;
        }
        // Spaces never cause a break, so they may hang past the edge. The first atom of a line
        // always stays, so an overlong word gets a line to itself instead of opening endless empty
        // ones. Half a unit is allowed for rounding: at width 100, a word ending at 100.4 stays
        // and one ending at 105 moves down.
        if (wrap && maxWidth > 0 && a.kind != AtomKind::Space && !line->atoms.empty() && x + a.width > maxWidth + 0.5f) {
            lines.emplace_back();
            line = &lines.back();
            x = 0;
        }
        // This also drops spaces right after a "\n" when wrapping. The first line keeps its
        // leading spaces, as `lines` then holds a single entry.
        if (a.kind == AtomKind::Space && line->atoms.empty() && !lines.empty() && lines.size() > 1 && wrap) {
            // A space that wrapped to the start of a line is dropped.
            continue;
        }
        line->atoms.push_back(&a);
        x += a.width;
        line->height = std::max(line->height, a.lineHeight);
    }
    for (Line& l : lines) {
        // Width without trailing spaces.
        float w = 0, trailing = 0;
        for (const Atom* a : l.atoms) {
            w += a->width;
            // Any atom that is not a space resets the count, so only the spaces after the last
            // word are left out. Without this, centred and right-aligned lines would sit too far
            // left.
            trailing = a->kind == AtomKind::Space ? trailing + a->width : 0;
        }
        l.width = w - trailing;
        // Covers lines without atoms or newline, such as the one after a final "\n".
        if (l.height <= 0) l.height = baseLineHeight;
    }
    return lines;
}

// Works in two passes, because vertical alignment needs the total height before the first line can
// be placed. A width or height of 0 or less means no limit on that side.
TextLayoutResult LayoutAtSize(std::string_view text, const TextSettings& settings, int size, float rw, float rh) {
    TextLayoutResult result;
    result.usedSize = size;
    const auto segs = Parse(text, settings, size, settings.richText);
    const auto atoms = Atomize(segs, settings.face, text);
    const FontFace face = Fonts::Resolve(settings.face, text);
    const float baseLine = static_cast<float>(Fonts::LineHeight(face, size));
    const auto lines = BreakLines(atoms, settings.wrap, rw, baseLine);
    result.lineCount = static_cast<int>(lines.size());
    float total = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Spacing applies between lines and not below the last: three lines of 40 at spacing 1.5
        // give 60 + 60 + 40 = 160.
        total += lines[i].height * (i + 1 < lines.size() ? settings.lineSpacing : 1.0f);
        result.contentWidth = std::max(result.contentWidth, lines[i].width);
    }
    result.contentHeight = total;
    result.fits = (rw <= 0 || result.contentWidth <= rw + 0.5f) && (rh <= 0 || total <= rh + 0.5f);

    // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so the column
    // is 1 (centre) and the row is 2 (bottom). Reordering the enum breaks this.
    const int col = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    float y = 0;
    if (rh > 0) {
        if (row == 1) y = (rh - total) * 0.5f;
        else if (row == 2) y = rh - total;
    }
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = 0;
        // Without a rect width, lines are aligned against the widest of them.
        const float avail = rw > 0 ? rw : result.contentWidth;
        if (col == 1) x = (avail - line.width) * 0.5f;
        else if (col == 2) x = avail - line.width;
        // Runs: consecutive word/space atoms of one style merge into one run.
        TextRun* open = nullptr;
        // The tallest ascent sets the baseline of the line. Smaller text is moved down to meet it:
        // with ascents of 30 and 20, the smaller run starts 10 lower.
        float lineAscent = 0;
        for (const Atom* a : line.atoms) lineAscent = std::max(lineAscent, static_cast<float>(Fonts::Ascent(a->face, a->style.size)));
        for (const Atom* a : line.atoms) {
            const float ascent = static_cast<float>(Fonts::Ascent(a->face, a->style.size));
            const float top = y + (lineAscent - ascent) - a->style.voffset;
            if (a->kind == AtomKind::Sprite) {
                TextRun r;
                r.sprite = a->sprite;
                r.size = a->style.size;
                r.color = a->style.color;
                r.x = x;
                // Places 85% of the picture above the baseline and the rest below: at size 36, its
                // top is 30.6 above.
                r.y = y + lineAscent - a->style.size * 0.85f - a->style.voffset;
                r.width = a->width;
                r.height = a->width;
                result.runs.push_back(r);
                open = nullptr;
                x += a->width;
                continue;
            }
            const bool same = open && open->size == a->style.size && open->color == a->style.color &&
                              open->underline == a->style.underline && open->bold == a->style.bold &&
                              open->face == a->face && open->y == top;
            if (same) {
                open->text += a->text;
            } else {
                TextRun r;
                r.text = a->text;
                r.face = a->face;
                r.size = a->style.size;
                r.bold = a->style.bold;
                r.color = a->style.color;
                r.underline = a->style.underline;
                r.x = x;
                r.y = top;
                r.height = a->lineHeight;
                result.runs.push_back(r);
                // A later push_back may move the runs, so this pointer is valid just until the
                // next one. Each push therefore sets it anew or, for a picture, clears it.
                open = &result.runs.back();
            }
            x += a->width;
        }
        y += line.height * settings.lineSpacing;
    }
    // Measure merged runs once (kerning across merged words) and drop trailing blanks.
    for (TextRun& r : result.runs) {
        // Trimming does not shift what follows, since every x was fixed above; it does shorten the
        // underline, which uses this width.
        if (r.sprite >= 0) continue;
        while (!r.text.empty() && r.text.back() == ' ') r.text.pop_back();
        int w = 0, h = 0;
        Fonts::Measure(r.face, r.size, r.text, w, h);
        r.width = static_cast<float>(w);
    }
    result.runs.erase(std::remove_if(result.runs.begin(), result.runs.end(),
                                     [](const TextRun& r) { return r.sprite < 0 && r.text.empty(); }),
                      result.runs.end());
    return result;
}

struct CachedRun {
    TexturePtr texture;
    // Value of RunCache::clock at the last request; the clock ticks on every request, so no two
    // entries share one.
    uint64_t lastUse = 0;
    size_t bytes = 0;
};

// A counter that counts up shows every number on its way, and each is a run of its
// own: the cache is held to a number of runs and to the pixels they take.
constexpr size_t kMaxCachedRuns = 4096;
constexpr size_t kMaxCachedRunBytes = size_t{16} << 20;

// `bytes` must equal the sum over `entries`, so whatever adds or removes an entry adjusts it too.
// `inlineSprites` maps the number in a sprite tag to a sprite name.
struct RunCache {
    std::unordered_map<std::string, CachedRun> entries;
    size_t bytes = 0;
    uint64_t clock = 0;
    std::map<int, std::string> inlineSprites{{0, "coin"}};
};

RunCache& Runs() {
    static RunCache cache;
    return cache;
}

}  // namespace

TextLayoutResult TextLayout::Build(std::string_view text, const TextSettings& settings, float rw, float rh) {
    if (!settings.bestFit) return LayoutAtSize(text, settings, std::max(1, settings.fontSize), rw, rh);
    // If the minimum exceeds the maximum, both ends become the maximum: 50 and 40 give the single
    // size 40.
    int lo = std::max(1, std::min(settings.bestFitMinSize, settings.bestFitMaxSize));
    int hi = std::max(lo, settings.bestFitMaxSize);
    TextLayoutResult best = LayoutAtSize(text, settings, lo, rw, rh);
    if (!best.fits) return best;  // even the smallest size overflows: keep the smallest
    // Binary search that keeps `best` as the layout at `lo`, a size known to fit. It takes for
    // granted that sizes below a fitting one fit as well. From 10 to 40 it tries 25 first, then 33
    // or 17.
    while (lo < hi) {
        // Rounding up is what ends the loop: with 24 and 25 left, rounding down would try 24 again
        // and again.
        const int mid = (lo + hi + 1) / 2;
        TextLayoutResult r = LayoutAtSize(text, settings, mid, rw, rh);
        if (r.fits) { lo = mid; best = std::move(r); }
        else hi = mid - 1;
    }
    return best;
}

// Best fit is turned off so that the result refers to fontSize itself.
float TextLayout::PreferredWidth(std::string_view text, const TextSettings& settings) {
    TextSettings s = settings;
    s.wrap = false;
    s.bestFit = false;
    return LayoutAtSize(text, s, std::max(1, s.fontSize), 0, 0).contentWidth;
}

float TextLayout::PreferredHeight(std::string_view text, const TextSettings& settings, float width) {
    TextSettings s = settings;
    s.bestFit = false;
    if (width <= 0) s.wrap = false;
    return LayoutAtSize(text, s, std::max(1, s.fontSize), width, 0).contentHeight;
}

// Pictures have empty text, so their tags vanish without a trace. Refused tags remain, just as
// they would be drawn.
std::string TextLayout::StripTags(std::string_view text) {
    TextSettings s;
    std::string out;
    for (const Segment& seg : Parse(text, s, s.fontSize, true)) out += seg.text;
    return out;
}

TexturePtr TextLayout::RunTexture(const std::string& text, FontFace face, int size, bool bold) {
    RunCache& cache = Runs();
    // The text comes last, so colons inside it cannot make two keys equal: face 1, size 36, bold
    // "Hi" gives "1:36b:Hi".
    std::string key = std::to_string(static_cast<int>(face)) + ":" + std::to_string(size) + (bold ? "b:" : ":") + text;
    ++cache.clock;
    if (auto it = cache.entries.find(key); it != cache.entries.end()) {
        it->second.lastUse = cache.clock;
        return it->second.texture;
    }
    TexturePtr tex;
    if (TTF_Font* font = Fonts::Get(face, size)) {
        // A bold cut is bold already; a face without one is thickened.
        SDL_Surface* surface = Fonts::RenderWhite(font, text, bold && !Fonts::IsBoldCut(face));
        if (surface) {
            tex = Texture::FromSurface(surface, "text");
            SDL_FreeSurface(surface);
        }
    }
    const size_t bytes = tex ? size_t(tex->Width()) * size_t(tex->Height()) * 4 : 0;
    // A failed rendering is stored too, as null with 0 bytes, so it is not tried again on each
    // frame. The new entry has the highest clock value and so survives the trim below.
    cache.entries[key] = {tex, cache.clock, bytes};
    cache.bytes += bytes;
    if (cache.entries.size() > kMaxCachedRuns || cache.bytes > kMaxCachedRunBytes) TrimCache();
    return tex;
}

void TextLayout::TrimCache() {
    RunCache& cache = Runs();
    // Small caches are left alone, whatever bytes they hold.
    if (cache.entries.size() < 64) return;
    std::vector<uint64_t> uses;
    uses.reserve(cache.entries.size());
    for (auto& [k, v] : cache.entries) uses.push_back(v.lastUse);
    std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
    // The middle value splits the entries by age: of 100, the 50 used last stay and the other 50
    // go. Textures still held elsewhere live on through their shared pointers.
    const uint64_t cut = uses[uses.size() / 2];
    for (auto it = cache.entries.begin(); it != cache.entries.end();) {
        if (it->second.lastUse >= cut) {
            ++it;
            continue;
        }
        cache.bytes -= it->second.bytes;
        it = cache.entries.erase(it);
    }
}

void TextLayout::ClearCache() {
    Runs().entries.clear();
    Runs().bytes = 0;
}

size_t TextLayout::CachedRunBytes() { return Runs().bytes; }

void TextLayout::Emit(DrawList& list, const TextLayoutResult& layout, const Affine2D& map, Color tint,
                      const ClipRect& clip, float renderScale) {
    for (const TextRun& r : layout.runs) {
        const Color c = r.color * tint;
        // Tests the run's own colour times the tint, so a picture inside fully transparent text is
        // skipped as well.
        if (c.a <= 0.001f) continue;
        auto quad = [&](const TexturePtr& tex, float x, float y, float w, float h, Color color) {
            // All four corners are mapped, clockwise from the top left, so a rotated or skewed map
            // works too.
            const Vector2 p0 = map.Map(x, y), p1 = map.Map(x + w, y), p2 = map.Map(x + w, y + h), p3 = map.Map(x, y + h);
            const float xs[4] = {p0.x, p1.x, p2.x, p3.x}, ys[4] = {p0.y, p1.y, p2.y, p3.y};
            list.AddQuad(tex, xs, ys, 0, 0, 1, 1, color.ToColor32(), BlendMode::Alpha, clip);
        };
        if (r.sprite >= 0) {
            auto it = Runs().inlineSprites.find(r.sprite);
            // A number without an entry becomes a name, so <sprite=7> looks up "sprite7".
            auto sprite = Sprites::Get(it != Runs().inlineSprites.end() ? it->second : "sprite" + std::to_string(r.sprite));
            if (sprite && sprite->texture) {
                const float tw = static_cast<float>(sprite->texture->Width()), th = static_cast<float>(sprite->texture->Height());
                const Vector2 p0 = map.Map(r.x, r.y), p1 = map.Map(r.x + r.width, r.y), p2 = map.Map(r.x + r.width, r.y + r.height),
                              p3 = map.Map(r.x, r.y + r.height);
                const float xs[4] = {p0.x, p1.x, p2.x, p3.x}, ys[4] = {p0.y, p1.y, p2.y, p3.y};
                // The sprite may be part of a larger texture, so its rect is divided by the
                // texture size: x 64 in a width of 256 gives 0.25. Pictures take the tint but not
                // the text colour.
                list.AddQuad(sprite->texture, xs, ys, sprite->rect.x / tw, sprite->rect.y / th,
                             sprite->rect.xMax() / tw, sprite->rect.yMax() / th, (Color::White() * tint).ToColor32(),
                             BlendMode::Alpha, clip);
            }
            continue;
        }
        // Glyphs are rendered at their size on screen to stay sharp, then scaled back to layout
        // units: size 36 at renderScale 1.5 renders at 54 and is drawn at 36/54.
        const int texSize = std::max(1, static_cast<int>(std::lround(r.size * renderScale)));
        TexturePtr tex = RunTexture(r.text, r.face, texSize, r.bold);
        if (tex) {
            const float scale = static_cast<float>(r.size) / texSize;
            quad(tex, r.x, r.y, tex->Width() * scale, tex->Height() * scale, c);
        }
        if (r.underline) {
            // At size 36 the line is about 2.6 thick and begins about 3.9 below the baseline.
            const float thickness = std::max(1.0f, r.size / 14.0f);
            const float uy = r.y + Fonts::Ascent(r.face, r.size) + thickness * 1.5f;
            quad(nullptr, r.x, uy, r.width, thickness, c);
        }
    }
}

}  // namespace engine
