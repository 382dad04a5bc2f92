/*
 * Turns a sprite, or a flat colour, into quads for the base class to cache. The setters here clamp
 * their values and go through `SetMeshInput`, so an unchanged value costs no rebuild. `BuildMesh`
 * picks a builder by mode; the cropped and radial ones map the same fractions onto the rectangle
 * and onto the UV rectangle, so a partial fill cuts the picture off. A mask builds no quads and
 * hands out its texture instead.
 */
#include "engine/canvas/UiImage.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Engine {

namespace {

constexpr float MinPixelsPerUnitMultiplier = 0.05f;

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.Min + rect.Size() * fraction;
}

/// Where a ray from the middle of the unit square leaves it, `turn` of a full circle counter-clockwise from the top.
Vec2 RimPoint(float turn) {
    // Dividing by the larger component pushes the direction out to the square's edge. A turn of
    // 0.125 gives (-0.71, 0.71), scaled by about 0.71 to (-0.5, 0.5), which lands on the top-left
    // corner (0, 1).
    const float radians = Radians(turn * 360.0f);
    const Vec2 direction(-std::sin(radians), std::cos(radians));
    return Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

void UiImage::SetFillAmount(float amount) {
    // Written so that a bar fed 0 / 0 shows empty.
    SetMeshInput(_fillAmount, amount > 0.0f ? std::min(amount, 1.0f) : 0.0f);
}

void UiImage::SetPixelsPerUnitMultiplier(float multiplier) {
    // `std::max` returns its first argument when the comparison fails, so NaN becomes the minimum
    // too.
    SetMeshInput(_pixelsPerUnitMultiplier, std::max(MinPixelsPerUnitMultiplier, multiplier));
}

const Texture* UiImage::MaskShape() const {
    return _mode == ImageMode::Mask ? _sprite.Picture.get() : nullptr;
}

void UiImage::BuildMesh(UiMesh& mesh, const Rect& rect) {
    if (rect.Size().x <= 0.0f || rect.Size().y <= 0.0f) {
        return;
    }
    switch (_mode) {
    case ImageMode::Simple: AddCropped(mesh, rect, Vec2(1.0f)); break;
    case ImageMode::KeepAspect: AddCropped(mesh, FitInside(rect), Vec2(1.0f)); break;
    case ImageMode::Sliced: AddSliced(mesh, rect); break;
    case ImageMode::FillFromLeft: AddCropped(mesh, rect, {_fillAmount, 1.0f}); break;
    case ImageMode::FillFromBottom: AddCropped(mesh, rect, {1.0f, _fillAmount}); break;
    case ImageMode::FillRadial: AddRadial(mesh, rect); break;
    case ImageMode::Mask: break;
    }
}

Rect UiImage::FitInside(const Rect& rect) const {
    if (!_sprite) {
        return rect;
    }
    const Vec2 picture = _sprite.PixelSize() * _uv.Size();
    // A 200 by 100 picture in a 100 by 100 rectangle gives room (0.5, 1); the smaller factor makes
    // it 100 by 50.
    const Vec2 room = rect.Size() / picture;
    const Vec2 size = picture * std::min(room.x, room.y);
    // The pivot is the local origin, and the picture shrinks towards it.
    const Vec2 min = -size * Placement().Pivot;
    return {min, min + size};
}

void UiImage::AddCropped(UiMesh& mesh, const Rect& rect, Vec2 upTo) const {
    if (upTo.x > 0.0f && upTo.y > 0.0f) {
        mesh.AddPicture({rect.Min, PointIn(rect, upTo)}, _sprite.Picture.get(), {_uv.Min, PointIn(_uv, upTo)});
    }
}

void UiImage::AddSliced(UiMesh& mesh, const Rect& rect) const {
    if (!_sprite.HasBorder()) {
        AddCropped(mesh, rect, Vec2(1.0f));
        return;
    }
    const Vec2 low(_sprite.Border.Left, _sprite.Border.Bottom);
    const Vec2 high(_sprite.Border.Right, _sprite.Border.Top);
    // Opposite borders that would overlap shrink until they just meet.
    const Vec2 scale = glm::min(Vec2(_sprite.UnitsPerPixel() / _pixelsPerUnitMultiplier),
                                rect.Size() / glm::max(low + high, Vec2(0.001f)));

    // With borders of 10 and 10 pixels at one unit per pixel and a width of 12, the scale is 12 /
    // 20 = 0.6. Both borders then take 6 units, and the middle column has no width and is skipped
    // below.
    const std::array cuts{rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max};
    const std::array uvs{_uv.Min, _uv.Min + low / _sprite.PixelSize(), _uv.Max - high / _sprite.PixelSize(), _uv.Max};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            if (const Rect piece = cell(cuts); piece.Size().x > 0.0f && piece.Size().y > 0.0f) {
                mesh.AddPicture(piece, _sprite.Picture.get(), cell(uvs));
            }
        }
    }
}

void UiImage::AddRadial(UiMesh& mesh, const Rect& rect) const {
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float from = static_cast<float>(quarter) * 0.25f;
        if (_fillAmount <= from) {
            break;
        }
        // Each quarter bends at a corner of the square, halfway along. When the fill ends before
        // that corner, the last two points coincide and the quad becomes a triangle: at 0.3 the
        // second quarter has both at 0.3.
        const std::array fan{Vec2(0.5f), RimPoint(from), RimPoint(std::min(from + 0.125f, _fillAmount)),
                             RimPoint(std::min(from + 0.25f, _fillAmount))};
        UiQuad quad{.Picture = _sprite.Picture.get()};
        for (std::size_t i = 0; i < fan.size(); ++i) {
            quad.Corners[i] = PointIn(rect, fan[i]);
            quad.Uvs[i] = PointIn(_uv, fan[i]);
        }
        mesh.Add(quad);
    }
}

} // namespace Tarnwick::Engine
