/*
 * Sorts the scenery's renderers once, at construction, into chunks to toggle, ones left on and
 * ones switched off for good. After that, LateUpdate compares the view focus with the one last
 * culled for, and Cull switches the chunks by whether their stored footprints touch a rectangle
 * around it. That rectangle is kept in _kept, which the bedrock test reads, so a cull must come
 * before the first test. The bedrock is judged each frame, since a camera can turn without its
 * focus moving.
 */
#include "vfx/environment/QuarnChunkCuller.h"

#include "base/Text.h"
#include "core/FrameOrder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::VFX {
namespace {

/// What is kept around the focus. The camera looks north, so there is more room that way.
constexpr Rect KeptArea{{-48.0f, -36.0f}, {48.0f, 50.0f}};
constexpr float TighterScale = 0.8f;
constexpr Rect World{{-140.0f, -140.0f}, {140.0f, 140.0f}};
// Both thresholds are measured from the last cull and not from the last frame, so slow movement
// adds up and still triggers one. The kept area may lag the focus by this much.
constexpr float MoveThreshold = 1.5f;
constexpr float ZoomThreshold = 0.06f;

constexpr std::string_view Bedrock = "QuarnUndergroundBedrock";
constexpr std::string_view NeverCulled[] = {Bedrock, "BlueFountain_ShopRing", "QuarnAbyssMist_Lower",
                                            "QuarnAbyssMist_Upper"};
/// The height of the bedrock, which lies under all the ground.
constexpr float BedrockHeight = -2.0f;

// The listed names must match exactly, while the vista pieces match by prefix.
bool IsNeverCulled(std::string_view name) {
    return name.starts_with("QuarnVista_") || std::ranges::count(NeverCulled, name) > 0;
}

bool IsPartOfMap(const Engine::SceneObject& object) {
    return object.Name() == "QuarnmoorMap" || (object.Parent() != nullptr && IsPartOfMap(*object.Parent()));
}

// Shared edges count as touching, so a chunk that just meets the border stays visible.
bool Touches(const Rect& a, const Rect& b) {
    return a.Max.x >= b.Min.x && a.Min.x <= b.Max.x && a.Max.y >= b.Min.y && a.Min.y <= b.Max.y;
}

Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

/// Whether all that the camera sees down to the bedrock lies within the ground. Its footprint on the bedrock is the
/// quadrilateral under the corners of its view, so the corners tell.
bool SeesOnlyGround(const Engine::Camera& camera, const Rect& ground) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        // A level or rising ray never comes down to the bedrock, and a nearly level one would make
        // the division below blow up. Both count as seeing past the ground.
        if (ray.Direction.y >= -1e-3f) {
            return false;
        }
        // From a height of 18 with a downward component of -0.8 this is (-2 - 18) / -0.8 = 25
        // along the ray.
        const float distance = (BedrockHeight - ray.Origin.y) / ray.Direction.y;
        if (distance > camera.FarClip || !ground.Contains(ToGround(ray.PointAt(distance)))) {
            return false;
        }
    }
    return true;
}

} // namespace

QuarnChunkCuller::QuarnChunkCuller(Engine::SceneObject& object, const Engine::SceneObject* environmentRoot,
                                   ViewFocusSource focus)
    : Component(object, Core::FrameOrder::Culler), _focus(std::move(focus)) {
    if (environmentRoot != nullptr) {
        environmentRoot->ForEachComponentInChildren<Engine::Renderer>(
            [this](Engine::Renderer& renderer) { Collect(renderer); });
    }
    ForceRefresh();
    ShowBedrockIfSeen();
}

void QuarnChunkCuller::ApplyMobileCulling(bool tighter) {
    // Culls again just when the setting really changes, so repeated calls with the same value cost
    // nothing.
    if (std::exchange(_tighter, tighter) != tighter) {
        ForceRefresh();
    }
}

void QuarnChunkCuller::ForceRefresh() {
    Cull(_focus());
}

// Leaves _lastFocus alone, so with a still camera LateUpdate will not cull the chunks again; call
// ForceRefresh once the frame is drawn. The bedrock is judged afresh at the next LateUpdate
// anyway.
void QuarnChunkCuller::ShowAll() {
    for (Chunk& chunk : _chunks) {
        if (chunk.Renderer && !std::exchange(chunk.Visible, true)) {
            chunk.Renderer->SetEnabled(true);
        }
    }
    _visibleChunks = TotalChunks();
    if (_bedrock) {
        _bedrock->SetEnabled(true);
    }
}

void QuarnChunkCuller::SetEnvironmentShadowsEnabled(bool enabled) {
    for (const Chunk& chunk : _chunks) {
        // The flag was recorded when the renderer was collected, so enabling shadows gives none to
        // a renderer that had none at the start.
        if (chunk.IsOptionalShadowCaster && chunk.Renderer) {
            chunk.Renderer->SetCastsShadows(enabled);
        }
    }
}

void QuarnChunkCuller::LateUpdate() {
    const ViewFocus focus = _focus();
    if (DistanceSquared(focus.Ground, _lastFocus.Ground) >= Square(MoveThreshold) ||
        std::abs(focus.AreaScale() - _lastFocus.AreaScale()) >= ZoomThreshold) {
        Cull(focus);
    }
    ShowBedrockIfSeen();
}

// Multisampling shades every pixel of the bedrock even where the ground hides it, which is everywhere from the play
// camera. So it is drawn only while a camera can see past the kept ground, and always for a reflection probe.
void QuarnChunkCuller::ShowBedrockIfSeen() {
    if (!_bedrock) {
        return;
    }
    const Engine::RenderWorld& world = GetContext().Render;
    // Scenery outside World was switched off for good, so ground beyond its edge cannot be counted
    // on to hide the bedrock, even inside the kept area.
    const Rect ground = Overlap(_kept, World);
    const bool isSeen =
        world.Probe() != nullptr || std::ranges::any_of(world.Cameras(), [&](const Engine::Camera* camera) {
            return camera->IsEnabled() && !SeesOnlyGround(*camera, ground);
        });
    // Asks the renderer itself rather than a remembered flag, because ShowAll also switches it.
    if (_bedrock->IsEnabled() != isSeen) {
        _bedrock->SetEnabled(isSeen);
    }
}

void QuarnChunkCuller::Collect(Engine::Renderer& renderer) {
    const std::string& name = renderer.Object().Name();
    // Has to come before the test below, which returns for the bedrock as well.
    if (name == Bedrock) {
        _bedrock = renderer;
    }
    if (IsNeverCulled(name)) {
        return;
    }
    const Bounds bounds = renderer.WorldBounds();
    // Taken once and never updated, which is why the scenery must not move.
    const Rect footprint{ToGround(bounds.Min), ToGround(bounds.Max)};
    if (!Touches(footprint, World) || Text::ContainsIgnoreCase(name, "bk_distant_horizon")) {
        renderer.SetEnabled(false);
        ++_permanentlyCulled;
        return;
    }
    // Visible starts from the renderer's real state, so the first Cull touches just those that
    // differ. A renderer that starts disabled inside the kept area is switched on by it.
    _chunks.push_back({.Renderer = renderer,
                       .Footprint = footprint,
                       .Visible = renderer.IsEnabled(),
                       .IsOptionalShadowCaster = renderer.CastsShadows() && IsPartOfMap(renderer.Object())});
}

void QuarnChunkCuller::Cull(ViewFocus focus) {
    _lastFocus = focus;
    const float scale = focus.AreaScale() * (_tighter ? TighterScale : 1.0f);
    // With the focus at (10, 20), an area scale of 1 and the tighter setting, this spans x from
    // -28.4 to 48.4 and the other axis from -8.8 to 60.
    const Rect kept{focus.Ground + KeptArea.Min * scale, focus.Ground + KeptArea.Max * scale};
    _kept = kept;

    _visibleChunks = 0;
    for (Chunk& chunk : _chunks) {
        // A renderer that is gone is skipped and not counted as visible, though its entry stays in
        // TotalChunks.
        if (!chunk.Renderer) {
            continue;
        }
        const bool visible = Touches(chunk.Footprint, kept);
        // Compares with the remembered state, so a chunk that other code toggles is not corrected
        // until its own visibility next changes.
        if (std::exchange(chunk.Visible, visible) != visible) {
            chunk.Renderer->SetEnabled(visible);
        }
        _visibleChunks += visible ? 1 : 0;
    }
}

} // namespace Tarnwick::VFX
