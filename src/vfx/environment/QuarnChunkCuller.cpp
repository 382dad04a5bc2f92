#include "vfx/environment/QuarnChunkCuller.h"

#include "base/Text.h"
#include "core/FrameOrder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::VFX {
namespace {

/// What is kept around the focus. The camera looks north, so there is more room that way.
constexpr Rect KeptArea{{-48.0f, -36.0f}, {48.0f, 50.0f}};
constexpr float TighterScale = 0.8f;
constexpr Rect World{{-140.0f, -140.0f}, {140.0f, 140.0f}};
constexpr float MoveThreshold = 1.5f;
constexpr float ZoomThreshold = 0.06f;

constexpr std::string_view NeverCulled[] = {"QuarnUndergroundBedrock", "BlueFountain_ShopRing", "QuarnAbyssMist_Lower",
                                            "QuarnAbyssMist_Upper"};

bool IsNeverCulled(std::string_view name) {
    return name.starts_with("QuarnVista_") || std::ranges::count(NeverCulled, name) > 0;
}

bool IsPartOfMap(const Engine::SceneObject& object) {
    return object.Name() == "QuarnmoorMap" || (object.Parent() != nullptr && IsPartOfMap(*object.Parent()));
}

bool Touches(const Rect& a, const Rect& b) {
    return a.Max.x >= b.Min.x && a.Min.x <= b.Max.x && a.Max.y >= b.Min.y && a.Min.y <= b.Max.y;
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
}

void QuarnChunkCuller::ApplyMobileCulling(bool tighter) {
    if (std::exchange(_tighter, tighter) != tighter) {
        ForceRefresh();
    }
}

void QuarnChunkCuller::ForceRefresh() {
    Cull(_focus());
}

void QuarnChunkCuller::SetEnvironmentShadowsEnabled(bool enabled) {
    for (const Chunk& chunk : _chunks) {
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
}

void QuarnChunkCuller::Collect(Engine::Renderer& renderer) {
    const std::string& name = renderer.Object().Name();
    if (IsNeverCulled(name)) {
        return;
    }
    const Bounds bounds = renderer.WorldBounds();
    const Rect footprint{ToGround(bounds.Min), ToGround(bounds.Max)};
    if (!Touches(footprint, World) || Text::ContainsIgnoreCase(name, "bk_distant_horizon")) {
        renderer.SetEnabled(false);
        ++_permanentlyCulled;
        return;
    }
    _chunks.push_back({.Renderer = renderer,
                       .Footprint = footprint,
                       .Visible = renderer.IsEnabled(),
                       .IsOptionalShadowCaster = renderer.CastsShadows() && IsPartOfMap(renderer.Object())});
}

void QuarnChunkCuller::Cull(ViewFocus focus) {
    _lastFocus = focus;
    const float scale = focus.AreaScale() * (_tighter ? TighterScale : 1.0f);
    const Rect kept{focus.Ground + KeptArea.Min * scale, focus.Ground + KeptArea.Max * scale};

    _visibleChunks = 0;
    for (Chunk& chunk : _chunks) {
        if (!chunk.Renderer) {
            continue;
        }
        const bool visible = Touches(chunk.Footprint, kept);
        if (std::exchange(chunk.Visible, visible) != visible) {
            chunk.Renderer->SetEnabled(visible);
        }
        _visibleChunks += visible ? 1 : 0;
    }
}

} // namespace Tarnwick::VFX
