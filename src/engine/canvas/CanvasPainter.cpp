#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/UiGraphic.h"
#include "engine/render/Overlay.h"

#include <algorithm>

namespace Tarnwick::Engine {

namespace {

/// Anything fainter rounds to nothing on the screen.
constexpr float InvisibleAlpha = 0.002f;
/// The texture slot that CanvasInk.glsl reads as plain white.
constexpr float NoTexture = -1.0f;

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

class Painter {
public:
    Painter(const Material* canvasMaterial, Overlay& overlay) : _canvasMaterial(canvasMaterial), _overlay(overlay) {}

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
        if (const auto& outline = graphic.Outline()) {
            const Color color = outline->Tint.WithAlpha(outline->Tint.A * graphic.GetColor().A);
            for (const Vec2 side : CornersOf({Vec2(-1.0f), Vec2(1.0f)})) {
                for (const UiQuad& quad : quads) {
                    PaintQuad(quad, {graphic, inherited, color, tint, outline->Distance * side});
                }
            }
        }
        for (const UiQuad& quad : quads) {
            PaintQuad(quad, {graphic, inherited, graphic.GetColor(), tint});
        }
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

        // A glyph's edge fades over one pixel, or over its softness if that is more, and must end inside its quad.
        const float perPixel = quad.Field.Slope / std::sqrt(std::abs(toScreen.Determinant()));
        const float fade = std::max(quad.Field.Softness, perPixel);
        const bool isGlyph = quad.Field.Edge > 0.0f;
        const UiGraphic* mask = stamp.From.Mask;
        const Vec4 params(TakeSlot(quad.Picture, stamp), isGlyph ? std::max(quad.Field.Edge, fade * 0.5f) : 0.0f,
                          isGlyph ? 1.0f / fade : 0.0f, mask != nullptr ? 1.0f : 0.0f);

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
        const Material* own = stamp.Graphic.GetMaterial().get();
        const OverlayBatch wanted{.Surface = own != nullptr ? own : _canvasMaterial,
                                  .Mask = stamp.From.Mask != nullptr ? stamp.From.Mask->MaskShape() : nullptr,
                                  .Clip = ToPixels(stamp.From.Clip),
                                  .Indices = {static_cast<std::uint32_t>(_overlay.Indices.size()), 0}};
        if (_overlay.Batches.empty() || !CanJoin(_overlay.Batches.back(), wanted, picture)) {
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

    const Material* _canvasMaterial;
    Overlay& _overlay;
};

} // namespace

void PaintCanvases(UiNode& screen, const Material* canvasMaterial, Overlay& overlay) {
    overlay.Clear();
    Painter(canvasMaterial, overlay).PaintNode(screen, {});
}

} // namespace Tarnwick::Engine
