/*
 * Keeps zones in order of id, which is also order of age, and reports their spawning, hits and
 * expiry as events. Handlers may change the list during those calls, so no iterator is used after
 * an event is raised.
 */
#include "core/horde/HazardZones.h"

#include "core/horde/HordeEvents.h"

#include <algorithm>
#include <iterator>

namespace Tarnwick::Core {
namespace {

constexpr float MinRadius = 0.8f;
constexpr float MinTickInterval = 0.15f;
constexpr float MaxSlowFactor = 0.55f;
constexpr float MinDuration = 0.3f;
/// A new zone is this far towards its first tick, so that landing on the champion hurts soon.
constexpr float HeadStart = 0.75f;
constexpr float PlayerRadius = 0.45f;
constexpr float MinNoticeableSlow = 0.01f;
/// The slow outlasts the interval, so that it never lapses between two ticks.
constexpr float SlowOverlap = 0.45f;

// The slow lasts for the interval plus the overlap: ticks 0.5 seconds apart each slow for 0.95.
PlayerHitEffect TickEffect(const ActiveHazardZone& zone) {
    return {
        .Damage = zone.DamagePerTick,
        .IsHazardDot = true,
        .CcKind = zone.SlowFactor > MinNoticeableSlow ? PlayerCcKind::Slow : PlayerCcKind::None,
        .CcDuration = zone.TickInterval + SlowOverlap,
        .SlowFactor = zone.SlowFactor,
    };
}

} // namespace

HazardZones::HazardZones(HordeEvents& events) : _events(events) {
    _zones.reserve(MaxActiveHazardZones);
}

int HazardZones::Spawn(const HazardZoneRequest& request) {
    // Checks the size again after each expiry, since a handler may have filled the gap. The list
    // thus never outgrows its reserved room.
    while (std::ssize(_zones) >= MaxActiveHazardZones) {
        Expire(_zones.begin());
    }
    const float interval = std::max(request.TickInterval, MinTickInterval);
    const float duration = std::max(request.Duration, MinDuration);
    // With an interval of 1 second the zone starts at 0.75, so its first tick comes after 0.25
    // seconds.
    const ActiveHazardZone zone{
        .Id = _nextId++,
        .Position = request.Position,
        .Radius = std::max(request.Radius, MinRadius),
        .DamagePerTick = std::max(request.DamagePerTick, 0.0f),
        .TickInterval = interval,
        .TickAccum = HeadStart * interval,
        .SlowFactor = std::clamp(request.SlowFactor, 0.0f, MaxSlowFactor),
        .Remaining = duration,
        .Duration = duration,
        .Theme = request.Theme,
    };
    _zones.push_back(zone);
    // Raises the local copy, which stays valid even if a handler removes the stored zone.
    _events.OnHazardZoneSpawned.Raise(zone);
    return zone.Id;
}

void HazardZones::Tick(float dt, Vec2 playerPos) {
    // Newest first, and by id rather than by index: a handler may add or push out zones as we go.
    for (int lastId = _nextId; !_zones.empty() && _zones.front().Id < lastId;) {
        // Finds the largest id below the last one visited; the loop condition ensures there is
        // one. Zones 3, 5 and 8 go as 8, 5, 3, and one spawned meanwhile has a higher id and waits
        // for the next step.
        const auto zone = std::prev(std::ranges::lower_bound(_zones, lastId, {}, &ActiveHazardZone::Id));
        lastId = zone->Id;
        TickZone(zone, dt, playerPos);
    }
}

void HazardZones::Clear() {
    while (!_zones.empty()) {
        Expire(_zones.begin());
    }
}

void HazardZones::TickZone(Iterator zone, float dt, Vec2 playerPos) {
    zone->Remaining -= dt;
    if (zone->Remaining <= 0.0f) {
        Expire(zone);
        return;
    }
    zone->TickAccum += dt;
    if (zone->TickAccum < zone->TickInterval) {
        return;
    }
    // Keeps the surplus, so ticks hold their average pace. At most one lands per step.
    zone->TickAccum -= zone->TickInterval;
    if (Distance(playerPos, zone->Position) <= zone->Radius + PlayerRadius) {
        _events.OnDirectPlayerHit.Raise(TickEffect(*zone));
    }
}

void HazardZones::Expire(Iterator zone) {
    // The id is saved because erasing invalidates the iterator. The event comes last, when the
    // zone is already gone from the list.
    const int id = zone->Id;
    _zones.erase(zone);
    _events.OnHazardZoneExpired.Raise(id);
}

} // namespace Tarnwick::Core
