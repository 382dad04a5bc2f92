#pragma once

#include "base/Record.h"

namespace Tarnwick::Engine {

/// What the JSON file of a font holds. Lengths are in pixels of the atlas, with y up.
struct FontFile {
    struct GlyphEntry {
        int CodePoint = 0;
        float Advance = 0.0f;
        /// From the pen to the bottom-left corner of the picture.
        Vec2 Offset{};
        IVec2 AtlasPosition{};
        IVec2 Size{};

        void Fields(auto& field) { TARNWICK_FIELDS(field, CodePoint, Advance, Offset, AtlasPosition, Size); }
    };

    struct KerningEntry {
        int Left = 0;
        int Right = 0;
        float Shift = 0.0f;

        void Fields(auto& field) { TARNWICK_FIELDS(field, Left, Right, Shift); }
    };

    /// The resource path of a grey picture in which a glyph's edge is mid-grey and its inside lighter.
    std::string Atlas;
    float PixelsPerEm = 0.0f;
    float Ascent = 0.0f;
    float Descent = 0.0f;
    float LineHeight = 0.0f;
    float CapHeight = 0.0f;
    float Spread = 0.0f;
    std::vector<GlyphEntry> Glyphs;
    std::vector<KerningEntry> Kerning;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, Atlas, PixelsPerEm, Ascent, Descent, LineHeight, CapHeight, Spread, Glyphs, Kerning);
    }
};

} // namespace Tarnwick::Engine
