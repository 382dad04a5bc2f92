#pragma once

#include "benchmark/ArenaSet.h"
#include "engine/scene/Handle.h"

// What the showcases of the arena's scenery share: the whole map shown at once, the fog of war switched on and off,
// and the HUD filled in for a still.
namespace Tarnwick::Engine {
class ShaderGlobals;
}

namespace Tarnwick::Game {

class BenchmarkRun;

/// The fog of war of a still, which either shows or does not. Hidden, it tells the shaders that there is no fog at all;
/// shown, it gives them back the map they had when the switch was made. However the pass ends, the fog shows again.
class FogOfWarSwitch {
public:
    explicit FogOfWarSwitch(const ArenaSet& arena);
    ~FogOfWarSwitch() { Show(); }

    FogOfWarSwitch(const FogOfWarSwitch&) = delete;
    FogOfWarSwitch& operator=(const FogOfWarSwitch&) = delete;

    void Show() const;
    void Hide() const;

private:
    Engine::Handle<VFX::QuarnFogOfWarRenderer> _fog;
    Engine::ShaderGlobals& _globals;
    Vec4 _savedParams;
};

/// Holds the actors and the culler, shows every piece of scenery with rebuilt normals, and holds the world still with
/// the shaders' clock at `frozenSeconds`. Give the new meshes a few frames before a capture.
void PrepareSceneryForStills(BenchmarkRun& run, const ArenaSet& arena, float frozenSeconds);

/// As `PrepareSceneryForStills`, at the frozen time that the options ask for or else 12 s, and first with the world's
/// textures at their sharpest and the scenery casting shadows. The champion gets his ink outline.
void PrepareDetailedSceneryForStills(BenchmarkRun& run, const ArenaSet& arena);

/// The fog of war looks around once from `viewer` and is then held there: left to its own step, it would creep back to
/// what the champion sees.
void HoldFogOfWarAt(const ArenaSet& arena, Vec2 viewer);

/// Where a landmark of the arena stands, or `fallback` when the scene has none of that name.
Vec3 LandmarkPosition(const ArenaSet& arena, std::string_view name, Vec3 fallback);

/// The shot drawn back from the middle of that landmark until the whole of it shows; as it is when the scene has
/// no landmark of that name.
FocusPointShot FitWholeLandmark(const ArenaSet& arena, std::string_view name, const FocusPointShot& shot);

/// The HUD as it would be for the champion at `player`, looking along `facing`, with no boss, no recall and out of the
/// fountain. The fog of war decides which enemies the minimap shows. The centre banner is put away.
void RefreshHudForStill(const ArenaSet& arena, Vec2 player, Vec2 facing);

} // namespace Tarnwick::Game
