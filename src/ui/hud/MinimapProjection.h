#pragma once

#include "engine/canvas/Place.h"

namespace Tarnwick::UI {

/// Lays the arena's square on the minimap: east to the right, north up.
struct MinimapProjection {
    float HalfExtent = 114.0f;

    /// In fractions of the map. What lies beyond it sticks to its edge.
    Vec2 WorldToNorm(Vec2 ground) const { return glm::clamp((ground + HalfExtent) / (2.0f * HalfExtent), 0.0f, 1.0f); }

    Engine::Place MarkerAt(Vec2 ground, float size, Vec2 nudge = Vec2(0.0f)) const {
        return Engine::Place::At(WorldToNorm(ground), nudge, Vec2(size));
    }
};

} // namespace Tarnwick::UI
