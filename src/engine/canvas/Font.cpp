/*
 * Builds a `Font` from its JSON record and atlas picture, and answers glyph and kerning lookups.
 * `LoadFont` checks the record first, then loads the atlas, and divides pixel lengths by the em
 * size so that the finished font holds only ems and texture fractions. Lookups fall back to a
 * default where the face has no entry.
 */
#include "engine/canvas/Font.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Image.h"
#include "engine/canvas/FontFile.h"
#include "engine/render/Texture.h"

namespace Tarnwick::Engine {

namespace {

// Copies the first channel of each pixel, which is enough because the atlas is grey, so the
// texture needs one byte a pixel.
std::shared_ptr<Texture> ToDistanceTexture(const Image& image) {
    std::vector<std::uint8_t> distances(image.Pixels.size() / Image::BytesPerPixel);
    for (std::size_t i = 0; i < distances.size(); ++i) {
        distances[i] = image.Pixels[i * Image::BytesPerPixel];
    }
    const TextureSpec spec{.Width = image.Width, .Height = image.Height, .Format = TextureFormat::R8};
    auto texture = std::make_shared<Texture>(spec, std::move(distances));
    texture->SetInterface(true);
    texture->SetReleasedAfterUpload(true);
    return texture;
}

} // namespace

const Glyph& Font::GlyphOf(char32_t codePoint) const {
    const auto found = _glyphs.find(codePoint);
    // `at` cannot throw here: the map starts with an entry for `MissingGlyph`, and a file that
    // lists code point 0 only replaces it.
    return found != _glyphs.end() ? found->second : _glyphs.at(MissingGlyph);
}

float Font::Kerning(char32_t left, char32_t right) const {
    const auto found = _kerning.find(PairKey(left, right));
    return found != _kerning.end() ? found->second : 0.0f;
}

std::shared_ptr<Font> LoadFont(const AssetFile& file) {
    const FontFile stored = FromJsonOr(file.ParseJson(), FontFile{});
    // A default record has zeros here and is refused too. Past this point the divisions by `em`
    // are sound.
    if (stored.PixelsPerEm <= 0.0f || stored.Spread <= 0.0f) {
        throw AssetError("PixelsPerEm and Spread must be above 0");
    }
    const auto image = file.Store.Load<Image>(stored.Atlas);
    if (!image) {
        throw AssetError("its atlas cannot be loaded");
    }

    const float em = stored.PixelsPerEm;
    const Vec2 atlasSize(image->Width, image->Height);
    auto font = std::make_shared<Font>(FontMetrics{stored.Ascent / em, stored.Descent / em, stored.LineHeight / em,
                                                   stored.CapHeight / em, stored.Spread / em},
                                       ToDistanceTexture(*image));
    // With 64 pixels to the em and an atlas 512 wide, an advance of 32 becomes 0.5 and a glyph at
    // x = 128 starts at u = 0.25.
    for (const FontFile::GlyphEntry& glyph : stored.Glyphs) {
        font->AddGlyph(static_cast<char32_t>(glyph.CodePoint),
                       {.Advance = glyph.Advance / em,
                        .Bounds = Rect::FromSize(glyph.Offset / em, Vec2(glyph.Size) / em),
                        .Uv = Rect::FromSize(Vec2(glyph.AtlasPosition) / atlasSize, Vec2(glyph.Size) / atlasSize)});
    }
    for (const FontFile::KerningEntry& pair : stored.Kerning) {
        font->AddKerning(static_cast<char32_t>(pair.Left), static_cast<char32_t>(pair.Right), pair.Shift / em);
    }
    return font;
}

} // namespace Tarnwick::Engine
