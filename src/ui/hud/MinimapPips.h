#pragma once

#include "ui/hud/HudFrame.h"
#include "ui/hud/MinimapProjection.h"
#include "ui/toolkit/UiFactory.h"

#include <array>

namespace Tarnwick::UI {

/// Bosses always show. A mini-boss in the fog is sensed from 64 m, unless it lurks in a brush that the champion is not
/// in. The rest must be seen.
bool ShowsOnMinimap(const Core::EnemySimAgent& enemy, const HudFrame& frame);

/// The enemies on the minimap: a fixed stock of pips, and of halos for the important ones, dealt out afresh each frame.
class MinimapPips : public UiNode {
public:
    static constexpr std::size_t MaxEnemyPips = 96;
    static constexpr std::size_t MaxImportantHalos = 12;

    MinimapPips(const UiSeat& seat, UiFactory& ui);

    void ApplyLayout(bool isMobileLayout) { _isMobile = isMobileLayout; }
    void Refresh(const HudFrame& frame, const MinimapProjection& projection, double unscaledNow);
    /// Shows a pip of every rank, with a halo where it has one, in the middle until the next `Refresh`: for drawing
    /// their pictures ahead.
    void ShowEveryRank(const MinimapProjection& projection);

private:
    /// How one rank of enemy is drawn.
    struct Rank {
        Look Pip;
        float DesktopSize = 0.0f;
        float MobileSize = 0.0f;
        /// How much of its size it swells by with the pulse.
        float Throb = 0.0f;
        std::optional<Color> Halo{};
        float HaloReach = 0.0f;
    };

    const Rank& RankOf(const Core::EnemySimAgent& enemy) const;

    Rank _plain;
    Rank _elite;
    Rank _miniBoss;
    Rank _boss;
    std::array<UiImage*, MaxImportantHalos> _halos{};
    std::array<UiImage*, MaxEnemyPips> _pips{};
    bool _isMobile = false;
};

} // namespace Tarnwick::UI
