#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace Tarnwick::Engine {

class Texture;
struct AssetFile;

/// The face for text that asks for no other.
inline constexpr std::string_view DefaultFontPath = "Fonts/Default_SDF";

/// Lengths are in ems from the pen, which stands on the baseline.
struct Glyph {
    float Advance = 0.0f;
    /// The glyph's picture, which reaches `FontMetrics::Spread` beyond the ink; empty for a space.
    Rect Bounds{};
    Rect Uv{};
};

/// In ems.
struct FontMetrics {
    float Ascent = 0.8f;
    /// Below the baseline, as a positive length.
    float Descent = 0.2f;
    float LineHeight = 1.2f;
    float CapHeight = 0.7f;
    /// The distance from a glyph's edge at which the atlas reaches 0 outside and 1 inside.
    float Spread = 0.125f;
};

/// One face: a distance-field atlas and the measurements of what is in it.
class Font {
public:
    /// The code point of the box that stands in for every character the face lacks.
    static constexpr char32_t MissingGlyph = 0;

    Font(FontMetrics metrics, std::shared_ptr<const Texture> atlas) : _metrics(metrics), _atlas(std::move(atlas)) {}

    void AddGlyph(char32_t codePoint, const Glyph& glyph) { _glyphs[codePoint] = glyph; }
    void AddKerning(char32_t left, char32_t right, float ems) { _kerning[PairKey(left, right)] = ems; }

    bool Has(char32_t codePoint) const { return _glyphs.contains(codePoint); }
    const Glyph& GlyphOf(char32_t codePoint) const;
    float Kerning(char32_t left, char32_t right) const;
    const FontMetrics& Metrics() const { return _metrics; }
    const std::shared_ptr<const Texture>& Atlas() const { return _atlas; }

private:
    static std::uint64_t PairKey(char32_t left, char32_t right) { return std::uint64_t{left} << 32U | right; }

    FontMetrics _metrics;
    std::shared_ptr<const Texture> _atlas;
    std::unordered_map<char32_t, Glyph> _glyphs{{MissingGlyph, Glyph{}}};
    std::unordered_map<std::uint64_t, float> _kerning;
};

/// Reads a `FontFile` and its atlas.
std::shared_ptr<Font> LoadFont(const AssetFile& file);

/// The faces that one text can switch between. Either stands in for the other; with neither, nothing is drawn.
struct FontFamily {
    std::shared_ptr<const Font> Regular{};
    std::shared_ptr<const Font> Bold{};

    const Font* Face(bool bold) const { return (bold && Bold) || !Regular ? Bold.get() : Regular.get(); }
    bool operator==(const FontFamily&) const = default;
};

} // namespace Tarnwick::Engine
