#pragma once

namespace Tarnwick::UI {
class UiFactory;
}

namespace Tarnwick::Game {

class ArenaScreens;
class ArenaStage;

/// Draws, in a frame that is never shown, the whole map, every kind of enemy as the horde builds it, every kind of
/// projectile, every authored effect (the skin's own where it has one), every effect that the pools play, the
/// champion's shield and auras, the drops, the boss's bar and the pictures of what a run shows later, so that the
/// first of any of them to appear costs no more than the next. Call it once the arena has been shown and before
/// anything plays or drops: it empties the pools again, and the HUD's next refresh puts the bar away.
void DrawArenaAhead(const ArenaStage& stage, const ArenaScreens& screens, const UI::UiFactory& ui);

} // namespace Tarnwick::Game
