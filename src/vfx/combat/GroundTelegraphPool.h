#pragma once

#include "base/Color.h"
#include "core/horde/EnemyTelegraphRequest.h"
#include "engine/scene/Component.h"

namespace Tarnwick::VFX {

/// A warning's colours. An enemy theme, or an edge colour alone, converts to them.
struct TelegraphColors {
    Color Edge;
    Color Core; ///< its alpha is not used
    Color Secondary;

    TelegraphColors(Color edge, Color core, Color secondary) : Edge(edge), Core(core), Secondary(secondary) {}
    TelegraphColors(Core::EnemyVfxTheme theme);
    TelegraphColors(Color edge);
};

/// The warnings on the ground before an attack lands. Each shows its full size at once, and a fill grows to meet
/// the edge as the time runs out. None is ever refused. Directions are taken on the ground plane.
class GroundTelegraphPool final : public Engine::Component {
public:
    explicit GroundTelegraphPool(Engine::SceneObject& object);
    ~GroundTelegraphPool() override;

    void ShowRequest(const Core::EnemyTelegraphRequest& request, float groundY);
    void ShowCircle(Vec3 position, float radius, float duration, const TelegraphColors& colors);
    void ShowLine(Vec3 origin, Vec3 direction, float length, float width, float duration,
                  const TelegraphColors& colors);
    void ShowCone(Vec3 origin, Vec3 direction, float radius, float angleDegrees, float duration,
                  const TelegraphColors& colors);
    void ClearAll();

private:
    struct Shapes;

    void Update() override;

    std::unique_ptr<Shapes> _shapes;
};

} // namespace Tarnwick::VFX
