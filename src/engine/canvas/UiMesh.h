#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace Tarnwick::Engine {

class Texture;

/// Marks a quad as a glyph, whose texture holds distances instead of colours. All in the field's own 0..1 values.
struct DistanceField {
    /// Where the shape's edge lies; 0 for an ordinary picture.
    float Edge = 0.0f;
    /// The least width over which the edge fades.
    float Softness = 0.0f;
    /// How much the value changes over one unit of the quad's space.
    float Slope = 0.0f;
};

/// Corners run bottom-left, top-left, top-right, bottom-right. Texture coordinates have v up.
struct UiQuad {
    static constexpr std::array<std::uint32_t, 6> Triangles{0, 1, 2, 2, 3, 0};

    std::array<Vec2, 4> Corners{};
    std::array<Vec2, 4> Uvs{};
    Color Top = Colors::White;
    Color Bottom = Colors::White;
    /// Null draws plain colour.
    const Texture* Picture = nullptr;
    DistanceField Field{};
    /// Takes only the alpha of the graphic's colour: outlines, shadows and text coloured by a tag.
    bool KeepsColor = false;

    Color ColorAt(std::size_t corner) const { return corner == 1 || corner == 2 ? Top : Bottom; }
};

inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min, Vec2(rect.Min.x, rect.Max.y), rect.Max, Vec2(rect.Max.x, rect.Min.y)};
}

/// What a graphic draws, in its local space and in drawing order. Rebuilding it reuses the memory.
class UiMesh {
public:
    void Clear() { _quads.clear(); }
    void Add(const UiQuad& quad) { _quads.push_back(quad); }
    void AddQuad(const std::array<Vec2, 4>& corners, Color color) {
        Add({.Corners = corners, .Top = color, .Bottom = color});
    }
    void AddRect(const Rect& rect, Color color) { AddQuad(CornersOf(rect), color); }
    void AddPicture(const Rect& rect, const Texture* picture, const Rect& uv) {
        Add({.Corners = CornersOf(rect), .Uvs = CornersOf(uv), .Picture = picture});
    }

    std::span<const UiQuad> Quads() const { return _quads; }

private:
    std::vector<UiQuad> _quads;
};

} // namespace Tarnwick::Engine
