// The interface's serif in two weights, and a stouter one for numbers that fly over the fight. Each is a sheet of
// distance fields, so that one picture serves every size, outline and shadow.

#include "bake/driver/Image.h"
#include "bake/driver/Job.h"
#include "engine/canvas/FontFile.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <stdexcept>

namespace Tarnwick::Bake {

namespace {

using Engine::FontFile;

struct FontDesign {
    std::string_view Name;
    std::string_view Typeface;
    /// Lends the signs that the typeface lacks.
    std::string_view Symbols;
    /// Added to every stroke, in ems: a book face's hairlines vanish at the size of a key cap.
    float Thickening = 0.0f;
};

constexpr std::string_view FontFolder = "/usr/share/fonts/truetype/";
constexpr std::array Designs{
    FontDesign{"QuarnSerif_Regular_SDF", "cardo/Cardo104s.ttf", "dejavu/DejaVuSans.ttf", 0.016f},
    FontDesign{"QuarnSerif_Bold_SDF", "cardo/Cardob101.ttf", "dejavu/DejaVuSans-Bold.ttf", 0.010f},
    FontDesign{"Default_SDF", "dejavu/DejaVuSerif-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf", 0.012f},
};

constexpr int PixelsPerEm = 56;
constexpr int Spread = 10;
/// Glyphs are drawn this many times too large and their fields averaged down, which keeps the curves clean.
constexpr int Oversampling = 2;
constexpr int AtlasWidth = 1024;
constexpr int AtlasGap = 1;

// In ems. Tighter than the typefaces' own, which leave room for stacked accents and would shrink every fitted label.
constexpr float Ascent = 0.88f;
constexpr float Descent = 0.22f;
constexpr float LineHeight = 1.2f;

/// Beyond Latin-1: the signs that the game's own texts use, and the punctuation of pasted ones.
constexpr std::u32string_view ExtraCharacters = U"•–—…‘’“”‹›←↑→↓✕€";
constexpr char32_t MissingGlyph = 0;
constexpr char32_t WhiteSquare = U'□';

std::u32string Repertoire() {
    std::u32string characters(1, MissingGlyph);
    for (char32_t character = U' '; character <= 0xFF; ++character) {
        if (character < 0x7F || character >= 0xA0) {
            characters += character;
        }
    }
    return characters.append(ExtraCharacters);
}

void Check(FT_Error error, std::string_view what) {
    if (error != 0) {
        throw std::runtime_error(fmt::format("FreeType cannot {} (error {})", what, error));
    }
}

struct GlyphPicture {
    FontFile::GlyphEntry Entry;
    Image Field{0, 0};
};

/// One font file, opened for one thread.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file) {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library), "start");
        _library.reset(library);
        const FT_Int spread = Spread * Oversampling;
        Check(FT_Property_Set(library, "bsdf", "spread", &spread), "set the spread");
        Check(FT_New_Face(library, file.string().c_str(), 0, &_face), "open " + file.string());
        Check(FT_Set_Pixel_Sizes(_face, 0, PixelsPerEm * Oversampling), "set the size");
    }

    bool Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

    float Kerning(char32_t left, char32_t right) const {
        FT_Vector shift{};
        FT_Get_Kerning(_face, FT_Get_Char_Index(_face, left), FT_Get_Char_Index(_face, right), FT_KERNING_UNFITTED,
                       &shift);
        return ToPixels(shift.x);
    }

    GlyphPicture Draw(char32_t character, float thickening) const {
        Check(FT_Load_Char(_face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
        FT_GlyphSlot slot = _face->glyph;
        const FT_Pos extra = RoundToInt(thickening * PixelsPerEm * UnitsPerPixel);
        GlyphPicture glyph{
            .Entry = {.CodePoint = static_cast<int>(character), .Advance = ToPixels(slot->advance.x + extra)}};
        if (slot->outline.n_contours == 0) {
            return glyph;
        }
        Check(FT_Outline_Embolden(&slot->outline, extra), "thicken a glyph");
        FT_Outline_Translate(&slot->outline, 0, -extra / 2);
        // From a bitmap: several times faster than from the outline, and untroubled by contours that overlap.
        Check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL), "draw a glyph");
        Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF), "measure a glyph");

        glyph.Field = Shrink(slot->bitmap);
        glyph.Entry.Size = {glyph.Field.Width(), glyph.Field.Height()};
        glyph.Entry.Offset =
            Vec2(slot->bitmap_left, slot->bitmap_top) / float{Oversampling} - Vec2(0, glyph.Field.Height());
        return glyph;
    }

private:
    static constexpr float UnitsPerPixel = 64.0f * Oversampling;

    static float ToPixels(FT_Pos units) { return static_cast<float>(units) / UnitsPerPixel; }

    static Image Shrink(const FT_Bitmap& bitmap) {
        const IVec2 size(bitmap.width, bitmap.rows);
        const IVec2 padded = (size + Oversampling - 1) / Oversampling * Oversampling;
        Image large(padded.x, padded.y, Colors::Black.Rgba());
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                large.At(x, y) = Vec4(Vec3(bitmap.buffer[y * bitmap.pitch + x]) / 255.0f, 1.0f);
            }
        }
        return large.Shrunk(Oversampling);
    }

    /// Closing the library closes the face.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;
};

/// Lays the glyphs on shelves from the bottom up, tallest first, and notes where each went.
Image Pack(std::vector<GlyphPicture>& glyphs) {
    std::ranges::stable_sort(glyphs, std::greater(), [](const GlyphPicture& glyph) { return glyph.Entry.Size.y; });
    IVec2 pen(AtlasGap);
    int top = AtlasGap;
    for (auto& [entry, field] : glyphs) {
        if (pen.x + entry.Size.x + AtlasGap > AtlasWidth) {
            pen = {AtlasGap, top};
        }
        entry.AtlasPosition = pen;
        pen.x += entry.Size.x + AtlasGap;
        top = std::max(top, pen.y + entry.Size.y + AtlasGap);
    }

    Image atlas(AtlasWidth, top, Colors::Black.Rgba());
    for (const auto& [entry, field] : glyphs) {
        atlas.Draw(field, entry.AtlasPosition.x, top - entry.AtlasPosition.y - entry.Size.y);
    }
    return atlas;
}

void BakeFont(Job& job, const FontDesign& design) {
    const Typeface typeface(job.Input(std::filesystem::path(FontFolder) / design.Typeface));
    const Typeface symbols(job.Input(std::filesystem::path(FontFolder) / design.Symbols));
    FontFile file;
    file.Atlas = fmt::format("Fonts/{}_Atlas", design.Name);
    file.PixelsPerEm = PixelsPerEm;
    file.Ascent = Ascent * PixelsPerEm;
    file.Descent = Descent * PixelsPerEm;
    file.LineHeight = LineHeight * PixelsPerEm;
    file.CapHeight = static_cast<float>(typeface.Draw(U'H', design.Thickening).Entry.Size.y - 2 * Spread);
    file.Spread = Spread;

    const std::u32string repertoire = Repertoire();
    std::vector<GlyphPicture> glyphs;
    for (const char32_t character : repertoire) {
        const char32_t drawn = character == MissingGlyph ? WhiteSquare : character;
        if (!typeface.Has(drawn) && !symbols.Has(drawn)) {
            throw std::runtime_error(fmt::format("{} has no U+{:04X}", design.Name, static_cast<int>(drawn)));
        }
        glyphs.push_back(typeface.Has(drawn) ? typeface.Draw(drawn, design.Thickening) : symbols.Draw(drawn, 0.0f));
        glyphs.back().Entry.CodePoint = static_cast<int>(character);
        for (const char32_t next : repertoire) {
            if (const float shift = typeface.Kerning(character, next); shift != 0.0f) {
                file.Kerning.push_back({static_cast<int>(character), static_cast<int>(next), shift});
            }
        }
    }

    job.WritePng(file.Atlas + ".png", Pack(glyphs));
    for (const GlyphPicture& glyph : glyphs) {
        file.Glyphs.push_back(glyph.Entry);
    }
    job.Write(fmt::format("Fonts/{}.json", design.Name), ToJson(file).ToText(Json::Layout::Compact));
}

} // namespace

void BakeFonts(Job& job) {
    job.ParallelFor(Designs.size(), [&](std::size_t index) { BakeFont(job, Designs[index]); });
}

} // namespace Tarnwick::Bake
