/*
 * Turns a LOGFONT and a byte string into a text cell, per-character pen positions and each glyph's
 * pixel runs, using fontconfig to pick font files and FreeType to render them. Face lookup is
 * shared: a mutex-guarded directory maps a lowercased family plus bold and italic flags to a
 * file's bytes, falling back to sans-serif. All else is per thread: a FreeType library, faces
 * opened on those bytes, a cache of rendered runs, and a 256-entry table for the font last used.
 * LayoutText goes through FindFace, FaceOf, EmPixels, SetCell and SetSize, then through Char and
 * Runs for each byte, rendering only glyphs not yet cached.
 */
#include "platform/gdi/TextEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace gdi {

namespace {

// The cell height in pixels used when the font asks for height 0.
constexpr int kDefaultCellHeight = 16;
// Upper limit on the em size in pixels, whatever height is asked for.
constexpr double kMaxEm = 8192;
// Horizontal shear per unit of height, applied to faces that lack a true italic.
constexpr double kObliqueSlant = 0.2;
// The glyph cache of a thread is emptied when it holds more runs than this.
constexpr size_t kMaxCachedRuns = size_t{1} << 21;

// ---------------------------------------------------------------------------
// Faces: which file stands for a name, shared by all threads.

struct FaceFile {
    std::vector<BYTE> bytes;  // empty when no face could be found at all
    int index = 0;
    // Set when bold was asked for but the matched face is lighter than demibold, so glyphs are
    // emboldened here.
    bool embolden = false;
    // Set when italic was asked for but the match is upright; glyphs are then sheared by
    // kObliqueSlant.
    bool oblique = false;
};

bool ReadFile(const char* path, std::vector<BYTE>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as unreadable.
    return !bytes.empty();
}

// fontconfig's best match for the request (the caller destroys it), or null.
FcPattern* BestMatch(const std::string& family, int weight, bool italic)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Only outline fonts are asked for, since the bitmaps come from FreeType rendering.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // fontconfig expects both substitution steps before matching; they add the configuration's
    // aliases and fill in defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

// fontconfig's best face for the request; false when it offers none that
// can be read.
bool MatchFace(const std::string& family, int weight, bool italic, FaceFile& face)
{
    FcPattern* match = BestMatch(family, weight, italic);
    if (!match)
        return false;
    const int fcWeight = FcWeightFromOpenType(weight);
    FcChar8* file = nullptr;
    int index = 0, matchedWeight = fcWeight, matchedSlant = FC_SLANT_ROMAN;
    // A match whose file is missing or cannot be read fails, so Find moves on to its fallback.
    bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file &&
                 ReadFile(reinterpret_cast<const char*>(file), face.bytes);
    if (found) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight);
        FcPatternGetInteger(match, FC_SLANT, 0, &matchedSlant);
        face.index = index;
        // Both sides are on fontconfig's weight scale, the request having been converted with
        // FcWeightFromOpenType.
        face.embolden = fcWeight >= FC_WEIGHT_DEMIBOLD && matchedWeight < FC_WEIGHT_DEMIBOLD;
        face.oblique = italic && matchedSlant == FC_SLANT_ROMAN;
    }
    FcPatternDestroy(match);
    return found;
}

class FaceDirectory {
public:
    FaceDirectory() = default;
    // Hands fontconfig's caches back at exit (it holds none of ours).
    ~FaceDirectory()
    {
        if (m_bInitialised)
            FcFini();
    }
    FaceDirectory(const FaceDirectory&) = delete;
    FaceDirectory& operator=(const FaceDirectory&) = delete;

    // The face for the name, weight and slant; never null.
    const FaceFile* Find(const char* name, int weight, bool italic)
    {
        const std::string family = FamilyAskedFor(name);
        // Weights collapse to bold or normal at 600, so a family has at most four entries. Bold
        // italic arial gets the key "arial|bi".
        const bool bold = weight >= 600;
        const std::string key = family + (bold ? "|b" : "|") + (italic ? "i" : "");
        // The lock is held through matching and reading the file, so each key is resolved once
        // even when threads race for it.
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto found = m_Faces.find(key);
        if (found != m_Faces.end())
            return found->second.get();
        if (!m_bInitialised)
            m_bInitialised = FcInit() == FcTrue;
        auto face = std::make_unique<FaceFile>();
        // Without fontconfig, or when the fallback fails too, an empty FaceFile is stored under
        // the key and returned from then on.
        if (m_bInitialised && !MatchFace(family, bold ? FW_BOLD : FW_NORMAL, italic, *face))
            MatchFace("sans-serif", bold ? FW_BOLD : FW_NORMAL, italic, *face);
        // The pointer stays valid for the program's life: entries are never removed, and
        // unique_ptr keeps each FaceFile in place.
        return m_Faces.emplace(key, std::move(face)).first->second.get();
    }

    // The family name of the upright, normal-weight face Find gives for name.
    std::string FamilyOf(const char* name)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_bInitialised)
            m_bInitialised = FcInit() == FcTrue;
        if (!m_bInitialised)
            return {};
        // Answers are not cached. The same sans-serif fallback as Find is used, and an empty
        // string means fontconfig gave nothing.
        FcPattern* match = BestMatch(FamilyAskedFor(name), FW_NORMAL, false);
        if (!match)
            match = BestMatch("sans-serif", FW_NORMAL, false);
        if (!match)
            return {};
        FcChar8* family = nullptr;
        std::string found;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
            found = reinterpret_cast<const char*>(family);
        FcPatternDestroy(match);
        return found;
    }

private:
    // What fontconfig is asked for: the name in lower case; "System" and no
    // name ask for the default sans serif.
    static std::string FamilyAskedFor(const char* name)
    {
        std::string family(name ? name : "");
        for (char& c : family)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (family.empty() || family == "system")
            family = "sans-serif";
        return family;
    }

    std::mutex m_Mutex;
    bool m_bInitialised = false;
    // Never shrinks: faces are few, and threads keep pointers to them.
    std::map<std::string, std::unique_ptr<FaceFile>> m_Faces;
};

FaceDirectory& Directory()
{
    // A function-local static, built on first use even when threads race for it and destroyed at
    // exit.
    static FaceDirectory directory;
    return directory;
}

// ---------------------------------------------------------------------------
// Per thread: FreeType, sized faces and rendered glyphs.

struct Face {
    // Null when the file could not be opened as a scalable face.
    FT_Face ft = nullptr;
    long em = 1;        // units per em
    long ascent = 0;    // units above the baseline
    long descent = 0;   // units below it
    long setSize = -1;  // the size last set, 26.6 pixels
};

struct GlyphKey {
    const FaceFile* face;
    long size;  // 26.6 pixels
    // Tenths of a degree, normalised to 0..3599; the same glyph turned differently renders
    // differently.
    int escapement;
    unsigned glyph;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const
    {
        size_t h = std::hash<const void*>()(k.face);
        // Mixes each field in by a multiply and an xor.
        for (size_t v : {static_cast<size_t>(k.size), static_cast<size_t>(k.escapement), static_cast<size_t>(k.glyph)})
            h = h * 1000003u ^ v;
        return h;
    }
};

// The runs of the set bits of a monochrome bitmap.
void RunsOfBitmap(const FT_Bitmap& bitmap, int left, int top, std::vector<GlyphRun>& runs)
{
    for (unsigned r = 0; r < bitmap.rows; ++r) {
        const unsigned char* bits = bitmap.buffer + static_cast<long>(r) * bitmap.pitch;
        // bitmap_top counts rows above the baseline, so with top 10, row 0 lands at dy -10 and row
        // 10 at dy 0.
        const int dy = static_cast<int>(r) - top;
        int start = -1;
        // Running one past the last column closes a run that reaches the right edge.
        for (unsigned c = 0; c <= bitmap.width; ++c) {
            // Pixels are packed most significant bit first, eight to a byte.
            const bool set = c < bitmap.width && (bits[c >> 3] & (0x80 >> (c & 7)));
            if (set && start < 0) {
                start = static_cast<int>(c);
            } else if (!set && start >= 0) {
                runs.push_back({dy, left + start, left + static_cast<int>(c)});
                start = -1;
            }
        }
    }
}

class ThreadFonts {
public:
    // If FreeType cannot start, m_bReady stays false and every face of this thread fails to open.
    ThreadFonts() { m_bReady = FT_Init_FreeType(&m_Library) == 0; }
    ~ThreadFonts()
    {
        // Faces are closed before the library they were opened from.
        for (auto& entry : m_Faces)
            if (entry.second.ft)
                FT_Done_Face(entry.second.ft);
        if (m_bReady)
            FT_Done_FreeType(m_Library);
    }
    ThreadFonts(const ThreadFonts&) = delete;
    ThreadFonts& operator=(const ThreadFonts&) = delete;

    void Layout(const LOGFONT& font, const char* text, int count, bool withGlyphs, TextLayout& out)
    {
        // Cleared, not replaced: the glyph list keeps its memory for the next text.
        out.ascent = out.descent = 0;
        out.width = 0;
        out.glyphs.clear();
        // The check runs before any lookup, so one text may pass the limit and the flush comes
        // with the next call. The char table must forget too, because its run pointers point into
        // the cache.
        if (m_RunCount > kMaxCachedRuns) {
            m_Glyphs.clear();
            m_RunCount = 0;
            m_Chars.Forget();
        }
        const FaceFile* file = FindFace(font);
        Face* face = FaceOf(file);
        const double em = EmPixels(font.lfHeight, face);
        SetCell(font.lfHeight, em, face, out);
        const long size = std::lround(em * 64);
        // Without a face or a usable size only the cell is filled in: width stays 0 and no glyphs
        // are added.
        if (!face || size < 1 || !SetSize(*face, size))
            return;
        // Normalised to 0..3599 to match the glyph cache key and the cases in Render.
        const int escapement = ((font.lfEscapement % 3600) + 3600) % 3600;
        // Each character's advance grows by em / 24 pixels, rounded, when the face is emboldened
        // here.
        const long bolder = file->embolden ? std::lround(em / 24) : 0;
        if (!m_Chars.IsFor(file, size, escapement))
            m_Chars.Reset(file, size, escapement);
        for (int i = 0; i < count; ++i) {
            // Each byte is looked up as a character code 0..255 in the face's selected charmap.
            CharGlyph& c = Char(*face, size, static_cast<unsigned char>(text[i]));
            if (withGlyphs) {
                // Runs are rendered lazily and only when glyphs are wanted, so measuring alone
                // never renders.
                if (!c.runs)
                    c.runs = Runs(*face, file, size, escapement, c.glyph);
                // The pen recorded is the width so far, so the first glyph sits at pen 0.
                out.glyphs.push_back({c.runs, out.width});
            }
            out.width += c.advance + bolder;
        }
    }

private:
    // A character's glyph and advance in the font last laid out, and its
    // runs once drawn: texts set letter by letter in one font skip the
    // character map, the advance table and the glyph cache's hashing.
    struct CharGlyph {
        bool known = false;
        FT_UInt glyph = 0;
        long advance = 0;
        // Points into the glyph cache; unordered_map keeps element addresses across rehashing, so
        // it stays valid until the cache is cleared.
        const std::vector<GlyphRun>* runs = nullptr;
    };
    class CharTable {
    public:
        bool IsFor(const FaceFile* file, long size, int escapement) const
        {
            return m_File == file && m_Size == size && m_Escapement == escapement;
        }
        void Reset(const FaceFile* file, long size, int escapement)
        {
            m_File = file, m_Size = size, m_Escapement = escapement;
            // Default entries mark every character unknown and drop their run pointers.
            m_Chars.fill(CharGlyph{});
        }
        // The glyph cache was emptied: the runs are gone.
        void Forget() { m_File = nullptr; }
        CharGlyph& operator[](unsigned char c) { return m_Chars[c]; }

    private:
        const FaceFile* m_File = nullptr;
        // The -1 values never match a real size or escapement, so the first Layout resets the
        // table.
        long m_Size = -1;
        int m_Escapement = -1;
        std::array<CharGlyph, 256> m_Chars;
    };

    CharGlyph& Char(const Face& face, long size, unsigned char c)
    {
        CharGlyph& known = m_Chars[c];
        if (!known.known) {
            // A missing character gets glyph 0 and that glyph's advance.
            known.glyph = FT_Get_Char_Index(face.ft, c);
            known.advance = Advance(face, known.glyph, size);
            known.known = true;
        }
        return known;
    }

    // The directory's face for the font, remembered for the font last asked
    // for: the directory builds names and takes a lock.
    const FaceFile* FindFace(const LOGFONT& font)
    {
        const int weight = font.lfWeight == 0 ? FW_NORMAL : font.lfWeight;
        const bool italic = font.lfItalic != 0;
        // strncmp over LF_FACESIZE also compares names that fill the whole array without a
        // terminator.
        if (m_LastFace && m_LastWeight == weight && m_LastItalic == italic &&
            std::strncmp(m_LastName, font.lfFaceName, LF_FACESIZE) == 0)
            return m_LastFace;
        // Find never returns null, so m_LastFace stays set from here on.
        m_LastFace = Directory().Find(font.lfFaceName, weight, italic);
        m_LastWeight = weight;
        m_LastItalic = italic;
        std::memcpy(m_LastName, font.lfFaceName, LF_FACESIZE);
        return m_LastFace;
    }

    Face* FaceOf(const FaceFile* file)
    {
        auto found = m_Faces.find(file);
        // A file that failed once stays recorded with a null handle and is not tried again.
        if (found != m_Faces.end())
            return found->second.ft ? &found->second : nullptr;
        Face& face = m_Faces[file];
        // FreeType reads the bytes in place without copying them; FaceFiles are never freed, so
        // the bytes outlive every face.
        if (!m_bReady || file->bytes.empty() ||
            FT_New_Memory_Face(m_Library, file->bytes.data(), static_cast<FT_Long>(file->bytes.size()), file->index,
                               &face.ft) != 0 ||
            !FT_IS_SCALABLE(face.ft)) {
            // A face that opened but is not scalable is closed again.
            if (face.ft)
                FT_Done_Face(face.ft);
            face.ft = nullptr;
            return nullptr;
        }
        // At least 1, so later divisions by em are never by zero.
        face.em = std::max<long>(face.ft->units_per_EM, 1);
        // The platform's cell: the OS/2 Windows ascent and descent.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.ft, FT_SFNT_OS2));
        // FreeType marks an unusable OS/2 table with version 0xFFFF; a zero ascent plus descent is
        // of no use either.
        if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
            face.ascent = os2->usWinAscent;
            face.descent = os2->usWinDescent;
        } else if (face.ft->ascender - face.ft->descender > 0) {
            face.ascent = face.ft->ascender;
            face.descent = -face.ft->descender;
        } else {
            // Last resort: four fifths of the em above the baseline, so em 2048 gives ascent 1638
            // and descent 410.
            face.ascent = face.em * 4 / 5;
            face.descent = face.em - face.ascent;
        }
        return &face;
    }

    static double EmPixels(LONG height, const Face* face)
    {
        double em;
        if (height < 0) {
            // A negative height asks for the em size itself.
            em = -static_cast<double>(height);
        } else {
            const double cell = height == 0 ? kDefaultCellHeight : height;
            // A positive height is the whole cell. With em 2048, ascent 1854 and descent 434,
            // height 16 gives 16 * 2048 / 2288, about 14.32 pixels.
            em = face ? cell * static_cast<double>(face->em) / static_cast<double>(face->ascent + face->descent) : cell;
        }
        return std::min(em, kMaxEm);
    }

    // The ascent rounded to whole pixels; the descent fills the cell asked
    // for, or is rounded as well for an em size.
    static void SetCell(LONG height, double em, const Face* face, TextLayout& out)
    {
        const double units = face ? static_cast<double>(face->em) : 1;
        // Continuing that example, 14.32 * 1854 / 2048 rounds to an ascent of 13, and the descent
        // fills the cell with 3.
        out.ascent = static_cast<int>(std::lround(em * (face ? static_cast<double>(face->ascent) : 0.8) / units));
        // Heights above kMaxEm had their em capped, so their descent is rounded instead of filling
        // a cell it no longer matches.
        if (height > 0 && height <= kMaxEm)
            out.descent = std::max(static_cast<int>(height) - out.ascent, 0);
        else
            out.descent = static_cast<int>(std::lround(em * (face ? static_cast<double>(face->descent) : 0.2) / units));
    }

    static bool SetSize(Face& face, long size)
    {
        // Skips FreeType when the face is already at this size; one face serves every size used on
        // the thread.
        if (face.setSize == size)
            return true;
        // At 72 dpi a 26.6 point size equals the same number of pixels. The size is remembered
        // only when setting it succeeds.
        if (FT_Set_Char_Size(face.ft, 0, size, 72, 72) != 0)
            return false;
        face.setSize = size;
        return true;
    }

    // The advance rounded to whole pixels.
    static long Advance(const Face& face, FT_UInt glyph, long size)
    {
        FT_Fixed units = 0;
        // An advance that FreeType cannot give counts as 0.
        if (FT_Get_Advance(face.ft, glyph, FT_LOAD_NO_SCALE, &units) != 0)
            return 0;
        // Font units times the size over the em: 1139 units at size 916 (14.32 pixels) with em
        // 2048 gives about 7.96, rounded to 8.
        const long double pixels = static_cast<long double>(units) * size / (64.0L * face.em);
        return std::lround(static_cast<double>(pixels));
    }

    const std::vector<GlyphRun>* Runs(Face& face, const FaceFile* file, long size, int escapement, FT_UInt glyph)
    {
        const GlyphKey key{file, size, escapement, glyph};
        auto found = m_Glyphs.find(key);
        if (found != m_Glyphs.end())
            return &found->second;
        // The entry is made before rendering, so a glyph that fails to render is cached as empty
        // and not tried again.
        std::vector<GlyphRun>& runs = m_Glyphs[key];
        Render(face, file, size, escapement, glyph, runs);
        // Each glyph counts one more than its runs, so empty glyphs also bring the cache towards
        // its limit.
        m_RunCount += runs.size() + 1;
        return &runs;
    }

    static void Render(Face& face, const FaceFile* file, long size, int escapement, FT_UInt glyph,
                       std::vector<GlyphRun>& runs)
    {
        // Counter-clockwise on the screen is counter-clockwise in FreeType's
        // upward y as well once the bitmap is flipped onto the screen.
        double c = 1, s = 0;
        switch (escapement) {
        case 0:
            break;
        case 900:
            c = 0, s = 1;
            break;
        case 1800:
            c = -1, s = 0;
            break;
        case 2700:
            c = 0, s = -1;
            break;
        default: {
            const double angle = escapement * 3.14159265358979323846 / 1800;
            c = std::cos(angle);
            s = std::sin(angle);
        }
        }
        const double slant = file->oblique ? kObliqueSlant : 0;
        auto fixed = [](double v) { return static_cast<FT_Fixed>(std::lround(v * 65536)); };
        // Rotation after shear in 16.16 fixed point: the rotation matrix multiplied by a shear
        // that moves x by slant per unit of y.
        FT_Matrix matrix{fixed(c), fixed(c * slant - s), fixed(s), fixed(s * slant + c)};
        // The transform belongs to the face, which every size and escapement shares, so it is set
        // before every load.
        FT_Set_Transform(face.ft, &matrix, nullptr);
        // No hinting, since the outlines are transformed, and no embedded bitmaps, which would
        // ignore the transform.
        if (FT_Load_Glyph(face.ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return;
        FT_GlyphSlot slot = face.ft->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            return;
        if (file->embolden)
            FT_Outline_Embolden(&slot->outline, size / 24);
        // Anything but a one-bit bitmap leaves the glyph without runs.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
            return;
        RunsOfBitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top, runs);
    }

    FT_Library m_Library = nullptr;
    bool m_bReady = false;
    std::unordered_map<const FaceFile*, Face> m_Faces;
    std::unordered_map<GlyphKey, std::vector<GlyphRun>, GlyphKeyHash> m_Glyphs;
    size_t m_RunCount = 0;
    CharTable m_Chars;
    const FaceFile* m_LastFace = nullptr;
    int m_LastWeight = 0;
    bool m_LastItalic = false;
    char m_LastName[LF_FACESIZE] = {};
};

ThreadFonts& Fonts()
{
    // Each thread gets its own FreeType state, freed when the thread ends.
    thread_local ThreadFonts fonts;
    return fonts;
}

}  // namespace

std::string UsedFamilyName(const char* face) { return Directory().FamilyOf(face); }

void LayoutText(const LOGFONT& font, const char* text, int count, bool withGlyphs, TextLayout& out)
{
    // A null text or a negative count lays out nothing but still fills in the cell.
    Fonts().Layout(font, text, text ? std::max(count, 0) : 0, withGlyphs, out);
}

}  // namespace gdi
