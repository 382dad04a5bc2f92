#pragma once

#include "base/Geometry.h"
#include "engine/scene/SceneObject.h"

// Finding, measuring and hiding models for a picture.
namespace Tarnwick::Engine {
class Mesh;
class Renderer;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {
class GlbGeometricNormalBuilder;
}

namespace Tarnwick::Game {

/// In the scene's order. The prefix matches in any case.
std::vector<Engine::SceneObject*> FindObjectsStartingWith(const Engine::Scene& scene, std::string_view prefix,
                                                          Engine::Search search = Engine::Search::IncludeInactive);
/// The arena's blast cones themselves, in the scene's order, without the parts of their models.
std::vector<Engine::SceneObject*> FindBlastCones(const Engine::Scene& scene);

/// The box around what shows of the model itself, without its discs, auras and markers. When nothing does, a box of
/// 2 m that stands on the root.
Bounds ComputeVisualBounds(const Engine::SceneObject& root);

/// Around the renderer's vertices as they are posed now; a skinned mesh's own bounds are looser, as they take each
/// bone's box whole.
Bounds PosedBounds(const Engine::Renderer& renderer);

/// The champion's model as it is posed now, without what stands about him (his contact shadow, the recall's light);
/// the whole champion when he has no model.
Bounds ChampionModelBounds(const Engine::SceneObject& champion);

void SetHierarchyRenderersEnabled(const Engine::SceneObject& root, bool enabled);
/// Shield domes, elite auras and gloom markers.
void HideQaOverlayChildren(Engine::SceneObject& root);

/// The model's skinned mesh, or else its first mesh whose normals need rebuilding; may be null. Where a renderer shows
/// a copy that the builder made (an inked body's, say, which is no longer readable once drawn), the mesh it was made
/// from.
std::shared_ptr<const Engine::Mesh> FindFirstGlbMesh(const Engine::SceneObject& root,
                                                     const VFX::GlbGeometricNormalBuilder& normals);

/// Whether the fog has dimmed the brush of that name.
bool BrushHasAnyPropertyBlockForQa(const Engine::Scene& scene, std::string_view brushName);

} // namespace Tarnwick::Game
