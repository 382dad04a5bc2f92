#pragma once

#include "base/Vector.h"
#include "engine/scene/Handle.h"

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Engine {
class Renderer;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

/// Keeps the champion's contact shadow and ground ring lying on the ground below it. They are its children
/// "ContactShadowDisc" and "GroundIndicator", and either may be missing, or be given to him later.
class ChampionGrounding {
public:
    ChampionGrounding(Engine::SceneObject& champion, const Core::ArenaMapData& map);

    /// Returns the champion's height above the ground.
    float Update();

private:
    void FindMarks();
    void PlaceIndicator(float altitude, float slopeDegrees);

    Engine::SceneObject& _champion;
    const Core::ArenaMapData& _map;
    Engine::Handle<Engine::SceneObject> _disc;
    Engine::Handle<Engine::Renderer> _discRenderer;
    float _discDiameter = 1.8f;
    Engine::Handle<Engine::SceneObject> _indicator;
};

} // namespace Tarnwick::Player
