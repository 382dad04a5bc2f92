#pragma once

#include "base/Vector.h"
#include "core/world/ArenaMapData.h"

#include <string>
#include <vector>

namespace Tarnwick::Bake {

struct Waypoint {
    float X;
    float Z;
    float HalfWidth;

    Vec2 At() const { return {X, Z}; }
};

/// A band of ground that curves past its waypoints. A single waypoint makes a disc.
using Course = std::vector<Waypoint>;

/// Raised rock that nothing walks or sees through.
struct Crag {
    Course Spine;
    float Height;
};

/// A boss's round hollow, walled but for its mouth.
struct Pit {
    static constexpr float Radius = 11.0f;

    Vec2 Center;
    float MouthYaw;
};

/// A side's home: a raised quarter circle about a corner of the map, behind a low rampart.
struct Base {
    static constexpr float Height = 1.8f;
    /// The bank climbs between these distances from the corner.
    static constexpr float BankFoot = 82.5f;
    static constexpr float BankTop = 73.1f;
    static constexpr float RampartRadius = 72.4f;
    static constexpr float RampartHalfWidth = 1.2f;
    static constexpr float RampartHeight = 1.5f;
    static constexpr float FountainRadius = 12.5f;
    static constexpr float NexusCourtRadius = 12.0f;

    /// A stretch of rampart, between two yaws from the corner.
    struct Stretch {
        float From;
        float To;
    };

    Vec2 Corner;
    Vec2 Fountain;
    Vec2 Nexus;
    std::vector<Stretch> Ramparts;
    /// Flower beds, each its own object, in the order the scenery lists them. The captures frame the first and the
    /// last of the blue ones.
    std::vector<Vec2> Beds;
};

struct Waterfall {
    std::string Name;
    /// Where the water leaves the rock, and the way it falls.
    Vec2 Lip;
    float Yaw;
    float Width;
};

enum class FixtureKind {
    Turret,
    Inhibitor,
    Nexus,
    Obelisk,
    Brazier,
    Waylamp,
    Statue,
    Shrine,
    Bonfire,
    DragonPyre,
    Menhir,
    FordStone,
    Boulder,
    Tree,
    LeaningTree,
    Hearth,
    VoidWell,
    GlowStones,
};

/// Something built. A name with "Red" in it belongs to that side, and is dressed in its colours.
struct Fixture {
    FixtureKind Kind;
    std::string Name;
    Vec2 At;
    /// By default it faces the play camera.
    float Yaw = 195.0f;

    /// How much ground it blocks; 0 for what lies flat enough to walk over.
    float Radius() const;
    bool IsRed() const { return Name.find("Red") != std::string::npos; }
};

/// The plan of the arena, in metres with x east and z north. Everything that is seen or that blocks follows from it.
struct Layout {
    static constexpr float HalfExtent = 114.0f;
    static constexpr float PlazaRadius = 7.6f;
    static constexpr float WaterLevel = -0.5f;

    Base Blue;
    Base Red;
    Pit BaronPit;
    Pit DragonPit;
    std::vector<Course> Lanes;
    std::vector<Course> Trails;
    std::vector<Course> Rivers;
    /// Open ground that reaches into the forest around the arena.
    std::vector<Course> Coves;
    std::vector<Crag> Crags;
    std::vector<Waterfall> Waterfalls;
    std::vector<Fixture> Fixtures;
    std::vector<Core::BrushZone> Brushes;
    std::vector<Vec2> Cones;
    std::vector<Vec2> Portals;
};

Layout QuarnmoorLayout();

} // namespace Tarnwick::Bake
