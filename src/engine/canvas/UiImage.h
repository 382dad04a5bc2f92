#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/UiGraphic.h"

namespace Tarnwick::Engine {

enum class ImageMode {
    /// Stretched over the rectangle.
    Simple,
    /// As large as fits without distortion.
    KeepAspect,
    /// Nine-sliced by the sprite's border; simple if it has none.
    Sliced,
    /// The fills crop the picture to `FillAmount`; they do not squeeze it.
    FillFromLeft,
    FillFromBottom,
    /// A full turn, counter-clockwise from the top.
    FillRadial,
    /// Not drawn: its alpha shapes its children instead.
    Mask,
};

/// A sprite, or with none a flat colour.
class UiImage : public UiGraphic {
public:
    explicit UiImage(const UiSeat& seat, Color color = Colors::White) : UiGraphic(seat, color) {}
    UiImage(const UiSeat& seat, Sprite sprite, Color color = Colors::White, ImageMode mode = ImageMode::Simple)
        : UiGraphic(seat, color), _sprite(std::move(sprite)), _mode(mode) {}

    void SetSprite(const Sprite& sprite) { SetMeshInput(_sprite, sprite); }
    const Sprite& GetSprite() const { return _sprite; }
    void SetMode(ImageMode mode) { SetMeshInput(_mode, mode); }
    ImageMode Mode() const { return _mode; }

    /// Clamped to 0..1; starts at 1.
    void SetFillAmount(float amount);
    float FillAmount() const { return _fillAmount; }
    /// Divides the drawn width of a sliced sprite's borders; at least 0.05.
    void SetPixelsPerUnitMultiplier(float multiplier);
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    /// Shows only a part of the picture, given in 0..1 with v up.
    void SetUvRect(const Rect& uv) { SetMeshInput(_uv, uv); }

    const Texture* MaskShape() const override;

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    /// Adds the part of the picture between two fractions of the rectangle.
    void AddCropped(UiMesh& mesh, const Rect& rect, Vec2 upTo) const;
    void AddSliced(UiMesh& mesh, const Rect& rect) const;
    void AddRadial(UiMesh& mesh, const Rect& rect) const;
    Rect FitInside(const Rect& rect) const;

    Sprite _sprite;
    ImageMode _mode = ImageMode::Simple;
    float _fillAmount = 1.0f;
    float _pixelsPerUnitMultiplier = 1.0f;
    Rect _uv{Vec2(0.0f), Vec2(1.0f)};
};

} // namespace Tarnwick::Engine
