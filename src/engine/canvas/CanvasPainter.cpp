#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/UiGraphic.h"
#include "engine/render/Material.h"
#include "engine/render/Overlay.h"

#include <algorithm>
#include <span>

namespace Tarnwick::Engine {

namespace {

/// Anything fainter rounds to nothing on the screen.
constexpr float InvisibleAlpha = 0.002f;
/// The texture slot that CanvasInk.glsl reads as plain white.
constexpr float NoTexture = -1.0f;

/// The share of the screen from which an image is worth a draw call of its own.
constexpr float LargeShare = 0.025f;

/// What a node takes from its ancestors.
struct Inherited {
    float Alpha = 1.0f;
    std::optional<Rect> Clip{};
    const UiGraphic* Mask = nullptr;
};

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

bool IsEmpty(const Rect& rect) {
    return rect.Width() <= 0.0f || rect.Height() <= 0.0f;
}

std::optional<PixelRect> ToPixels(const std::optional<Rect>& clip) {
    if (!clip) {
        return std::nullopt;
    }
    const IVec2 min(RoundToInt(clip->Min.x), RoundToInt(clip->Min.y));
    return PixelRect{min.x, min.y, RoundToInt(clip->Max.x) - min.x, RoundToInt(clip->Max.y) - min.y};
}

Rect BoxAround(std::span<const Vec2> points) {
    Rect box{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2 point : points) {
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

Vec2 FractionIn(const Rect& rect, Vec2 point) {
    return (point - rect.Min) / glm::max(rect.Size(), Vec2(0.001f));
}

/// Widens an upright line of plain colour to a whole pixel and fades it to match, or hairlines would come and go
/// with the size of the window. Returns the factor for its alpha.
float KeepHairlineVisible(std::array<Vec2, 4>& corners) {
    const Rect rect{corners[0], corners[2]};
    if (corners != CornersOf(rect) || IsEmpty(rect)) {
        return 1.0f;
    }
    const Vec2 size = glm::max(rect.Size(), Vec2(1.01f));
    if (size != rect.Size()) {
        corners = CornersOf(Rect::FromSize(rect.Center() - size * 0.5f, size));
    }
    return rect.Width() * rect.Height() / (size.x * size.y);
}

/// Where a glyph's edge lies in its field and how sharp it is, at the size it has on screen; zeros for a picture.
Vec2 GlyphEdge(const DistanceField& field, const Affine2& toScreen) {
    // In pixels. Without the extra weight, strokes thinner than a pixel turn grey in a small window.
    constexpr float FadeWidth = 0.85f;
    constexpr float ExtraWeight = 0.1f;
    if (field.Edge <= 0.0f) {
        return Vec2(0.0f);
    }
    const float perPixel = field.Slope / std::sqrt(std::abs(toScreen.Determinant()));
    const float fade = std::max(field.Softness, perPixel * FadeWidth);
    // The fade must end before the field does, or the glyph's quad would show.
    return {std::max(field.Edge - perPixel * ExtraWeight, fade * 0.5f), 1.0f / fade};
}

class Painter {
public:
    Painter(const CanvasMaterials& materials, Vec2 screenSize, Overlay& overlay)
        : _materials(materials), _largeArea(screenSize.x * screenSize.y * LargeShare), _overlay(overlay) {}

    void PaintNode(UiNode& node, Inherited inherited) {
        inherited.Alpha *= node.GroupAlpha();
        if (!node.IsShown() || inherited.Alpha < InvisibleAlpha) {
            return;
        }
        if (UiGraphic* graphic = node.AsGraphic(); graphic != nullptr && graphic->IsEnabled()) {
            PaintGraphic(*graphic, inherited);
            inherited.Mask = graphic->MaskShape() != nullptr ? graphic : inherited.Mask;
        }
        if (node.ClipsChildren()) {
            inherited.Clip = Intersection(node.ScreenRect(), inherited.Clip.value_or(node.ScreenRect()));
            if (IsEmpty(*inherited.Clip)) {
                return;
            }
        }
        for (const auto& child : node.Children()) {
            PaintNode(*child, inherited);
        }
    }

private:
    /// One pass over a graphic's mesh.
    struct Stamp {
        const UiGraphic& Graphic;
        const Inherited& From;
        /// Draws only this graphic's picture; null for the shared material.
        const Material* Solo;
        Color Own;
        Color Tint;
        Vec2 Offset{0.0f};
    };

    void PaintGraphic(UiGraphic& graphic, const Inherited& inherited) {
        const Color tint = graphic.StateTint().WithAlpha(graphic.StateTint().A * inherited.Alpha);
        if (graphic.GetColor().A * tint.A < InvisibleAlpha) {
            return;
        }
        const std::span<const UiQuad> quads = graphic.Mesh().Quads();
        const Material* solo = SoloMaterial(graphic, inherited);
        if (const auto& outline = graphic.Outline()) {
            const Color color = outline->Tint.WithAlpha(outline->Tint.A * graphic.GetColor().A);
            for (const Vec2 side : CornersOf({Vec2(-1.0f), Vec2(1.0f)})) {
                for (const UiQuad& quad : quads) {
                    PaintQuad(quad, {graphic, inherited, solo, color, tint, outline->Distance * side});
                }
            }
        }
        for (const UiQuad& quad : quads) {
            PaintQuad(quad, {graphic, inherited, solo, graphic.GetColor(), tint});
        }
    }

    const Material* SoloMaterial(UiGraphic& graphic, const Inherited& inherited) const {
        if (graphic.GetMaterial()) {
            return graphic.GetMaterial().get();
        }
        const std::span<const UiQuad> quads = graphic.Mesh().Quads();
        float area = 0.0f;
        for (const UiQuad& quad : quads) {
            if (quad.Field.Edge > 0.0f || inherited.Mask != nullptr) {
                return nullptr;
            }
            area += std::abs(Cross(quad.Corners[2] - quad.Corners[0], quad.Corners[3] - quad.Corners[1])) * 0.5f;
        }
        return area * std::abs(graphic.LocalToScreen().Determinant()) >= _largeArea ? _materials.Large.get() : nullptr;
    }

    void PaintQuad(const UiQuad& quad, const Stamp& stamp) {
        const Affine2& toScreen = stamp.Graphic.LocalToScreen();
        std::array<Vec2, 4> corners{};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = toScreen.Point(quad.Corners[i] + stamp.Offset);
        }
        if (const Rect box = BoxAround(corners); IsEmpty(Intersection(box, stamp.From.Clip.value_or(box)))) {
            return;
        }

        Color tint = (quad.KeepsColor ? Colors::White.WithAlpha(stamp.Own.A) : stamp.Own) * stamp.Tint;
        tint.A *= quad.Picture == nullptr ? KeepHairlineVisible(corners) : 1.0f;

        const UiGraphic* mask = stamp.From.Mask;
        const auto [batchIndex, slot] = TakeSlot(quad.Picture, stamp, BoxAround(corners));
        const Vec4 params(slot, GlyphEdge(quad.Field, toScreen), mask != nullptr ? 1.0f : 0.0f);

        const auto first = static_cast<std::uint32_t>(_overlay.Vertices.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 inMask =
                mask != nullptr ? FractionIn(mask->LocalRect(), mask->ScreenToLocal(corners[i])) : Vec2(0.0f);
            const Vec2 inGraphic = FractionIn(stamp.Graphic.LocalRect(), quad.Corners[i]);
            _overlay.Vertices.push_back(
                {corners[i], quad.Uvs[i], quad.ColorAt(i) * tint, params, Vec4(inMask, inGraphic)});
        }
        AddTriangles(batchIndex, first);
    }

    void AddTriangles(std::size_t batchIndex, std::uint32_t firstVertex) {
        constexpr auto Count = static_cast<std::uint32_t>(UiQuad::Triangles.size());
        IndexRange& range = _overlay.Batches[batchIndex].Indices;
        const auto end = _overlay.Indices.begin() + range.First + range.Count;
        std::array<std::uint32_t, Count> triangles{};
        std::ranges::transform(UiQuad::Triangles, triangles.begin(), [&](auto corner) { return firstVertex + corner; });
        _overlay.Indices.insert(end, triangles.begin(), triangles.end());
        range.Count += Count;
        for (std::size_t later = batchIndex + 1; later < _overlay.Batches.size(); ++later) {
            _overlay.Batches[later].Indices.First += Count;
        }
    }

    struct Slot {
        std::size_t Batch;
        float Texture;
    };

    /// Finds or makes a batch that can draw this picture, and returns it with the picture's slot in it.
    Slot TakeSlot(const Texture* picture, const Stamp& stamp, const Rect& box) {
        const OverlayBatch wanted{.Surface = stamp.Solo != nullptr ? stamp.Solo : _materials.Shared.get(),
                                  .Mask = stamp.From.Mask != nullptr ? stamp.From.Mask->MaskShape() : nullptr,
                                  .Clip = ToPixels(stamp.From.Clip),
                                  .Indices = {static_cast<std::uint32_t>(_overlay.Indices.size()), 0}};
        std::size_t index = _overlay.Batches.size() - 1;
        if (stamp.Solo != nullptr) {
            const auto earlier = EarlierSoloBatch(wanted, picture, box);
            index = earlier.value_or(_overlay.Batches.size());
        } else if (_overlay.Batches.empty() || !CanJoin(_overlay.Batches.back(), wanted, picture)) {
            index = _overlay.Batches.size();
        }
        if (index == _overlay.Batches.size()) {
            _overlay.Batches.push_back(wanted);
        }
        OverlayBatch& batch = _overlay.Batches[index];
        batch.Mask = wanted.Mask != nullptr ? wanted.Mask : batch.Mask;
        if (picture == nullptr) {
            return {index, NoTexture};
        }
        const std::size_t slot = SlotFor(batch, picture);
        batch.Textures[slot] = picture;
        return {index, static_cast<float>(slot)};
    }

    /// A large picture joins the last call that draws the same one, unless something drawn since then touches it:
    /// the cards of a grid, each with its icon and text, thus share one call for their frames.
    std::optional<std::size_t> EarlierSoloBatch(const OverlayBatch& wanted, const Texture* picture,
                                                const Rect& box) const {
        // Enough for a grid of cards, and it bounds the search.
        constexpr std::size_t MostCallsPassed = 24;
        const std::size_t count = _overlay.Batches.size();
        for (std::size_t passed = 0; passed < std::min(count, MostCallsPassed); ++passed) {
            const std::size_t index = count - 1 - passed;
            const OverlayBatch& batch = _overlay.Batches[index];
            if (batch.Surface == wanted.Surface && batch.Clip == wanted.Clip && batch.Textures[0] == picture) {
                return index;
            }
            if (Touches(batch, box)) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    bool Touches(const OverlayBatch& batch, const Rect& box) const {
        constexpr std::uint32_t PerQuad = UiQuad::Triangles.size();
        for (std::uint32_t at = batch.Indices.First; at < batch.Indices.First + batch.Indices.Count; at += PerQuad) {
            std::array<Vec2, PerQuad> points{};
            for (std::uint32_t corner = 0; corner < PerQuad; ++corner) {
                points[corner] = _overlay.Vertices[_overlay.Indices[at + corner]].Position;
            }
            if (!IsEmpty(Intersection(BoxAround(points), box))) {
                return true;
            }
        }
        return false;
    }

    /// The slot that holds the picture, else the first free one, else one past the last.
    static std::size_t SlotFor(const OverlayBatch& batch, const Texture* picture) {
        const auto usable = [picture](const Texture* held) { return held == picture || held == nullptr; };
        return static_cast<std::size_t>(std::ranges::find_if(batch.Textures, usable) - batch.Textures.begin());
    }

    static bool CanJoin(const OverlayBatch& batch, const OverlayBatch& wanted, const Texture* picture) {
        const bool masksAgree = batch.Mask == nullptr || wanted.Mask == nullptr || batch.Mask == wanted.Mask;
        return batch.Surface == wanted.Surface && batch.Clip == wanted.Clip && masksAgree &&
               (picture == nullptr || SlotFor(batch, picture) < batch.Textures.size());
    }

    const CanvasMaterials& _materials;
    float _largeArea;
    Overlay& _overlay;
};

} // namespace

CanvasMaterials CanvasMaterials::Create(AssetStore& assets) {
    return {Material::Create(assets, "Engine/Canvas"), Material::Create(assets, "Engine/CanvasPicture")};
}

void PaintCanvases(UiNode& screen, const CanvasMaterials& materials, Overlay& overlay) {
    overlay.Clear();
    Painter(materials, screen.Size(), overlay).PaintNode(screen, {});
}

} // namespace Tarnwick::Engine
