#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"
#include "vfx/environment/ViewFocus.h"

#include <vector>

namespace Tarnwick::Engine {
class Renderer;
}

namespace Tarnwick::VFX {

/// Switches the scenery's renderers on and off by whether they lie near the ground that the camera looks at, and owns
/// the choice of whether the map casts shadows. The bedrock under the map is drawn only while a camera can see past
/// that ground. The scenery must not move, and renderers added later are left alone.
class QuarnChunkCuller final : public Engine::Component {
public:
    /// Culls at once. Without a root there is nothing to cull.
    QuarnChunkCuller(Engine::SceneObject& object, const Engine::SceneObject* environmentRoot, ViewFocusSource focus);

    int TotalChunks() const { return static_cast<int>(_chunks.size()); }
    int VisibleChunks() const { return _visibleChunks; }
    /// Renderers so far out that they were switched off for good; they are not among the chunks.
    int PermanentlyCulledDistant() const { return _permanentlyCulled; }

    /// Keeps a fifth less of the margin.
    void ApplyMobileCulling(bool tighter);
    /// After a jump of the camera.
    void ForceRefresh();
    /// Switches on every chunk and the bedrock, for a frame that draws the whole map; the next refresh culls again.
    void ShowAll();
    void SetEnvironmentShadowsEnabled(bool enabled);

private:
    struct Chunk {
        Engine::Handle<Engine::Renderer> Renderer;
        Rect Footprint;
        bool Visible = false;
        bool IsOptionalShadowCaster = false;
    };

    void LateUpdate() override;

    void Collect(Engine::Renderer& renderer);
    void Cull(ViewFocus focus);
    void ShowBedrockIfSeen();

    ViewFocusSource _focus;
    std::vector<Chunk> _chunks;
    Engine::Handle<Engine::Renderer> _bedrock;
    ViewFocus _lastFocus;
    Rect _kept;
    bool _tighter = false;
    int _visibleChunks = 0;
    int _permanentlyCulled = 0;
};

} // namespace Tarnwick::VFX
