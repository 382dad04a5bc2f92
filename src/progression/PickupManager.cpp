/*
 * Keeps the dropped coins and orbs in one vector and moves each of them every frame until the
 * champion collects it. A drop is tossed up and scatters, then hovers on the spot, is drawn in
 * once the champion is close, and is credited through a callback when it reaches him. A vacuum
 * skips the scattering and the distance check. The visible objects are borrowed from a pool and go
 * back to it on collection or clearing. As the callbacks may change the vector, crediting comes
 * last wherever a drop is removed.
 */
#include "progression/PickupManager.h"

#include "base/Random.h"
#include "core/FrameOrder.h"
#include "core/RunTimeController.h"
#include "core/world/ArenaMapData.h"
#include "core/world/QuarnFogOfWar.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Tarnwick::Progression {

namespace {

// Distances are metres, and speeds metres per second.
constexpr float SpawnHeight = 0.55f;
constexpr float MinScatterSpeed = 2.0f;
constexpr float MaxScatterSpeed = 4.5f;
// Against this gravity the toss peaks after about 0.23 seconds, half a metre above its start and
// just before the scattering ends.
constexpr float TossSpeed = 4.2f;
constexpr float Gravity = 18.0f;
constexpr float BounceShare = 0.25f;
constexpr float ScatterSeconds = 0.28f;

constexpr float HoverHeight = 0.45f;
constexpr float BobHeight = 0.12f;
constexpr double BobRadiansPerSecond = 4.5;
constexpr float SpinDegreesPerSecond = 180.0f;

constexpr float ChampionWaistHeight = 0.7f;
constexpr float CollectRadius = 1.25f;
constexpr float MagnetRadius = 8.5f;
constexpr float MagnetSpeed = 17.0f;
constexpr float VacuumSpeed = 26.0f;

} // namespace

PickupManager::PickupManager(Engine::SceneObject& object, const Engine::SceneObject& champion,
                             const Core::RunTimeController& time, const Core::ArenaMapData& map,
                             const Core::QuarnFogOfWar* fog)
    : Component(object, Core::FrameOrder::Pickups), _champion(champion), _time(time), _map(map), _fog(fog),
      _views(object) {
    // Spawning stops at this size, so the vector never has to grow during play.
    _drops.reserve(MaxLiveDrops);
}

void PickupManager::SpawnDrops(Vec3 position, int gold, int xp) {
    if (gold > 0) {
        Spawn(ToGround(position), PickupKind::Gold, gold);
    }
    if (xp > 0) {
        Spawn(ToGround(position), PickupKind::Experience, xp);
    }
}

void PickupManager::VacuumAllToPlayer() {
    for (Drop& drop : _drops) {
        // Marks only the drops that exist now; later ones start unmarked.
        drop.Vacuumed = true;
    }
}

void PickupManager::ClearAll() {
    for (const Drop& drop : _drops) {
        _views.Return(drop.Kind, *drop.View);
    }
    _drops.clear();
}

void PickupManager::Spawn(Vec2 spot, PickupKind kind, int value) {
    if (_drops.size() >= MaxLiveDrops) {
        Credit(kind, value);
        return;
    }
    Random& random = GetContext().Random;
    const Vec2 heading = random.OnUnitCircle();
    _drops.push_back({
        .View = &_views.Rent(kind),
        .Kind = kind,
        .Value = value,
        .Position = ToWorld(spot, _map.SampleHeight(spot) + SpawnHeight),
        .Velocity = ToWorld(heading * random.Range(MinScatterSpeed, MaxScatterSpeed), TossSpeed),
    });
    // A view from the pool comes back switched off and wherever it last lay, so it is placed and
    // shown right away.
    Show(_drops.back());
}

void PickupManager::Update() {
    // The champion is held by a handle, which can turn empty when he is gone.
    if (!_champion || _time.IsPaused()) {
        return;
    }
    const Vec3 target = _champion->GetTransform().Position() + Axis::Up * ChampionWaistHeight;
    // Newest first, reading the size anew: collecting removes a drop, and its callback may remove the rest.
    for (std::size_t count = _drops.size(); count > 0; count = std::min(count - 1, _drops.size())) {
        // Say there are five drops. If collecting the last one spawns two more, the count becomes
        // min(4, 6), so the walk goes on at index 3 and the new ones wait a frame. If it clears
        // them all, min(4, 0) ends the walk.
        Step(count - 1, target, GetTime().DeltaTime());
    }
}

void PickupManager::Step(std::size_t index, Vec3 target, float dt) {
    Drop& drop = _drops[index];
    drop.Age += dt;
    const float distanceSquared = DistanceSquared(drop.Position, target);
    if (drop.Age < ScatterSeconds && !drop.Vacuumed) {
        Scatter(drop, dt);
    } else if (distanceSquared <= Square(CollectRadius)) {
        // The drop is erased in here, so `drop` must not be touched afterwards; hence the return
        // before the view is updated.
        Collect(index);
        return;
    } else if (distanceSquared > Square(MagnetRadius) && !drop.Vacuumed) {
        // The index shifts the phase, so neighbours do not bob in step.
        const double phase = BobRadiansPerSecond * GetTime().Now() + static_cast<double>(index);
        drop.Position.y = RestHeight(drop) + BobHeight * static_cast<float>(std::sin(phase));
    } else {
        // Drops within the collecting radius were handled above, so the distance is never zero
        // here. At 60 frames a second a vacuumed drop moves 0.43 metres a step, too little to leap
        // over that radius.
        drop.Position += Normalize(target - drop.Position) * ((drop.Vacuumed ? VacuumSpeed : MagnetSpeed) * dt);
    }
    Show(drop);
}

void PickupManager::Scatter(Drop& drop, float dt) const {
    const float floor = RestHeight(drop);
    drop.Velocity.y -= Gravity * dt;
    drop.Position += drop.Velocity * dt;
    if (drop.Position.y < floor) {
        drop.Position.y = floor;
        drop.Velocity *= BounceShare;
    }
}

void PickupManager::Collect(std::size_t index) {
    // A copy, because erasing invalidates the element while its view and value are still needed.
    const Drop drop = _drops[index];
    _drops.erase(_drops.begin() + static_cast<std::ptrdiff_t>(index));
    _views.Return(drop.Kind, *drop.View);
    Credit(drop.Kind, drop.Value);
}

void PickupManager::Credit(PickupKind kind, int value) const {
    (kind == PickupKind::Gold ? OnGoldCollected : OnXpCollected)(value);
}

void PickupManager::Show(const Drop& drop) const {
    // A vacuumed drop shows even in fog, so the player sees it fly in.
    drop.View->SetActive(drop.Vacuumed || _fog == nullptr || _fog->IsWorldPosVisible(ToGround(drop.Position)));
    drop.View->GetTransform().SetPositionAndRotation(drop.Position,
                                                     AngleAxis(SpinDegreesPerSecond * drop.Age, Axis::Up));
}

// Sampled under the drop's present position, so the height follows the slope as it moves.
float PickupManager::RestHeight(const Drop& drop) const {
    return _map.SampleHeight(ToGround(drop.Position)) + HoverHeight;
}

} // namespace Tarnwick::Progression
