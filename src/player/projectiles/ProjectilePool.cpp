/*
 * Keeps projectiles for reuse, so that a launch seldom has to create one. Each is in either the
 * free or the launched list: `Launch` moves it to the launched, `Update` steps those, and
 * `RecycleSpent` returns the idle ones at the end.
 */
#include "player/projectiles/ProjectilePool.h"

#include "core/FrameOrder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "player/projectiles/PlayerProjectile.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tarnwick::Player {

ProjectilePool::ProjectilePool(Engine::SceneObject& object, const ShadowInkMaterials& materials,
                               const Core::ArenaMapData& map, const ChampionCallbacks& callbacks,
                               const VFX::SkinVfxThemeRuntime& themes)
    : Component(object, Core::FrameOrder::Projectiles), _art(GetAssets(), materials), _map(map), _callbacks(callbacks),
      _themes(themes) {
    for (int count = 0; count < InitialSize; ++count) {
        Grow();
    }
    _launched.reserve(InitialSize);
}

// Defined here because destroying the `unique_ptr`s needs the full `PlayerProjectile`, which the
// header only declares.
ProjectilePool::~ProjectilePool() = default;

void ProjectilePool::Launch(const ProjectileShot& shot, Vec3 origin) {
    if (_free.empty()) {
        Grow();
    }
    PlayerProjectile* projectile = _free.back();
    _free.pop_back();
    _launched.push_back(projectile);
    projectile->Launch(shot, origin, _themes.ActiveZarnTheme());
}

void ProjectilePool::ShowEachKind(Vec3 origin) {
    for (const PlayerProjectileKind kind : PlayerProjectileKinds) {
        if (_free.empty()) {
            Grow();
        }
        PlayerProjectile* projectile = _free.back();
        _free.pop_back();
        // Among the launched, so that despawning them all reaches it; being idle, it is free again after the next step.
        _launched.push_back(projectile);
        projectile->ShowStill({.Kind = kind}, origin, _themes.ActiveZarnTheme());
    }
}

// Only makes them idle and leaves the list as it is, so a callback may call this while `Update`
// walks it.
void ProjectilePool::DespawnAll() {
    std::ranges::for_each(_launched, &PlayerProjectile::Despawn);
}

int ProjectilePool::LiveCount() const {
    return static_cast<int>(std::ranges::count_if(_launched, &PlayerProjectile::IsActive));
}

void ProjectilePool::Update() {
    if (const float dt = GetTime().DeltaTime(); dt > 0.0f) {
        // Walk by index: a hit may launch an echo while we are in this loop.
        for (std::size_t index = 0, count = _launched.size(); index < count; ++index) {
            _launched[index]->Step(dt);
        }
    }
    // Runs even when no time passes, so projectiles despawned during a pause become free too.
    RecycleSpent();
}

void ProjectilePool::Grow() {
    Engine::SceneObject& object = Object().CreateChild(fmt::format("ZarnProj_{}", _all.size()));
    // The objects live on the heap, so the raw pointers in the other lists survive when `_all`
    // grows.
    _all.push_back(std::make_unique<PlayerProjectile>(object, _art, _map, _callbacks));
    _free.push_back(_all.back().get());
}

void ProjectilePool::RecycleSpent() {
    const auto isSpent = [](const PlayerProjectile* projectile) { return !projectile->IsActive(); };
    // Copies before erasing, or the spent pointers would be lost to the free list.
    std::ranges::copy_if(_launched, std::back_inserter(_free), isSpent);
    std::erase_if(_launched, isSpent);
}

} // namespace Tarnwick::Player
