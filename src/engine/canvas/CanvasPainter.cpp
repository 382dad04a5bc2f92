#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/UiGraphic.h"
#include "engine/render/Material.h"
#include "engine/render/Overlay.h"

#include <algorithm>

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
        Rect box{Vec2(Infinity), Vec2(-Infinity)};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = toScreen.Point(quad.Corners[i] + stamp.Offset);
            box = {glm::min(box.Min, corners[i]), glm::max(box.Max, corners[i])};
        }
        if (IsEmpty(Intersection(box, stamp.From.Clip.value_or(box)))) {
            return;
        }

        Color tint = (quad.KeepsColor ? Colors::White.WithAlpha(stamp.Own.A) : stamp.Own) * stamp.Tint;
        tint.A *= quad.Picture == nullptr ? KeepHairlineVisible(corners) : 1.0f;

        const UiGraphic* mask = stamp.From.Mask;
        const Vec4 params(TakeSlot(quad.Picture, stamp), GlyphEdge(quad.Field, toScreen),
                          mask != nullptr ? 1.0f : 0.0f);

        const auto first = static_cast<std::uint32_t>(_overlay.Vertices.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 inMask =
                mask != nullptr ? FractionIn(mask->LocalRect(), mask->ScreenToLocal(corners[i])) : Vec2(0.0f);
            const Vec2 inGraphic = FractionIn(stamp.Graphic.LocalRect(), quad.Corners[i]);
            _overlay.Vertices.push_back(
                {corners[i], quad.Uvs[i], quad.ColorAt(i) * tint, params, Vec4(inMask, inGraphic)});
        }
        for (const std::uint32_t corner : UiQuad::Triangles) {
            _overlay.Indices.push_back(first + corner);
        }
        _overlay.Batches.back().Indices.Count += std::uint32_t{UiQuad::Triangles.size()};
    }

    /// Makes the last batch one that can draw this picture, and returns the picture's slot in it.
    float TakeSlot(const Texture* picture, const Stamp& stamp) {
        const OverlayBatch wanted{.Surface = stamp.Solo != nullptr ? stamp.Solo : _materials.Shared.get(),
                                  .Mask = stamp.From.Mask != nullptr ? stamp.From.Mask->MaskShape() : nullptr,
                                  .Clip = ToPixels(stamp.From.Clip),
                                  .Indices = {static_cast<std::uint32_t>(_overlay.Indices.size()), 0}};
        if (_overlay.Batches.empty() || !CanJoin(_overlay.Batches.back(), wanted, picture) ||
            (stamp.Solo != nullptr && _overlay.Batches.back().Textures[0] != picture)) {
            _overlay.Batches.push_back(wanted);
        }
        OverlayBatch& batch = _overlay.Batches.back();
        batch.Mask = wanted.Mask != nullptr ? wanted.Mask : batch.Mask;
        if (picture == nullptr) {
            return NoTexture;
        }
        const std::size_t slot = SlotFor(batch, picture);
        batch.Textures[slot] = picture;
        return static_cast<float>(slot);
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
