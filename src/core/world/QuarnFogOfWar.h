#pragma once

#include "base/Vector.h"
#include "core/world/CoarseGrid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Tarnwick::Core {

/// What the champion can see, and how brightly each cell of a coarse grid is drawn. Walls stop sight; brush hides what
/// is in and behind it, unless he stands in the same brush. Allocates only when constructed.
class QuarnFogOfWar {
public:
    static constexpr float DefaultVisionRadius = 28.0f;
    static constexpr std::uint8_t UnexploredAlpha = 76;
    static constexpr std::uint8_t ExploredFogAlpha = 118;
    static constexpr std::uint8_t VisibleAlpha = 255;

    /// The grid must outlive the fog. Throws std::invalid_argument when it is not valid. See CoarseGrid::DownsampleFor.
    explicit QuarnFogOfWar(const QuarnNavGridData& navGrid, int downsample = 2,
                           float visionRadius = DefaultVisionRadius);

    int GridSize() const { return _grid.Size(); }
    float MinX() const { return _grid.Min().x; }
    float MinZ() const { return _grid.Min().y; }
    float Span() const { return _grid.Span(); }
    /// The brush the champion stood in at the last update, 0 for none.
    std::uint8_t LastViewerBrush() const { return _viewerBrush; }
    /// One brightness per cell, row by row from the south: ready to upload as a one-channel texture.
    std::span<const std::uint8_t> DisplayAlpha() const { return _displayAlpha; }

    /// Forgets everything seen.
    void ResetAll();
    /// Sight changes at once; the display eases after it over 0.14 s, or snaps when `dt` is not positive.
    void UpdateVision(Vec2 viewerPosition, float dt);

    /// Whether the champion sees a unit standing there. One with reveal time left is seen anywhere.
    bool IsWorldPosVisible(Vec2 position, float revealTimer = 0.0f) const;
    std::uint8_t GetDisplayAlphaAtWorldPos(Vec2 position) const;

private:
    static constexpr int MaxOpaqueDilateCost = 6;
    static constexpr int MaxBrushVisualSteps = 3;
    static constexpr std::uint8_t DistInf = 255;

    struct Cover {
        bool Opaque = false;
        std::uint8_t Brush = 0;
    };

    /// What the last update found out about a cell.
    struct Sight {
        bool Visible = false;
        bool Lit = false; ///< Drawn bright, which the rim of a foreign brush is without being visible.
        std::uint8_t BrushDistance = DistInf;  ///< Steps into a foreign brush.
        std::uint8_t OpaqueDistance = DistInf; ///< Depth in a wall: 2 for a straight step, 3 for a diagonal one.
    };

    void CopyCover();
    void ForgetLastSight();
    void CastSightLines();
    bool TraceSightRay(GridCell target) const;
    bool IsForeignBrush(Cover cover) const { return cover.Brush != 0 && cover.Brush != _viewerBrush; }
    bool IsInReach(GridCell cell, int cellsPastVision) const;
    void SeepIntoForeignBrush();
    void MeasureWallDepth();
    void ShadeWalls();
    bool BordersUnseen(GridCell cell) const;
    void Light(std::size_t index);
    void EaseDisplay(float dt);

    const QuarnNavGridData& _navGrid;
    CoarseGrid _grid;
    float _visionRadius;
    int _visionCells;
    std::vector<Cover> _cover;
    std::vector<Sight> _sight;
    /// The brightness each cell is easing toward. Also the memory of what was explored: it never falls back below that
    /// level.
    std::vector<std::uint8_t> _targetAlpha;
    std::vector<float> _smoothAlpha;
    std::vector<std::uint8_t> _displayAlpha;

    Vec2 _viewerPosition{};
    GridCell _viewerCell;
    std::uint8_t _viewerBrush = 0;
    CellRect _window; ///< The cells that the last update touched.
};

} // namespace Tarnwick::Core
