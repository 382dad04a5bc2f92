#pragma once

#include <span>
#include <string_view>

namespace Tarnwick::Engine {
class MeshRenderer;
class Scene;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

struct PerfReport;

/// Chooses which of the map's meshes cast shadows: none for "pruned", the tall ones for "selective_env" and all for
/// "all_env". The first two also take the shadows from the small props. Any other word changes nothing.
void ApplyShadowCastingExperiment(const Engine::Scene& scene, std::string_view mode);
/// True for what is tall, near the arena, and neither ground, backdrop nor plant.
bool ShouldQuarnEnvironmentMeshCastShadow(const Engine::MeshRenderer& renderer);

/// Puts a contact shadow under each unit that came without one.
void SpawnBenchmarkContactShadows(Engine::SceneObject& champion, std::span<Engine::SceneObject* const> enemies);

void AddTestReflectionProbe(Engine::Scene& scene);

/// Counts what casts shadows: in the whole scene, and among what the culler has left on.
void AuditActiveShadowCasters(const Engine::Scene& scene, PerfReport& report);

} // namespace Tarnwick::Game
