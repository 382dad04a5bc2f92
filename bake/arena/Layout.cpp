// Quarnmoor. The middle lane runs from the blue base in the south-west to the red one in the north-east, and the river
// crosses it at the plaza. Between them lie four wilds: pinewood (west), amberwood (south), fen (east) and heath
// (north). Each has a glade to kite in, and crags that leave gaps of seven to ten metres to funnel a horde through.
//
// Most things are given for the blue half only, and turned about the centre for the red.

#include "bake/arena/Layout.h"

#include <fmt/format.h>

namespace Tarnwick::Bake {

namespace {

using Core::BrushZone;
using Kind = FixtureKind;

Vec2 Opposite(Vec2 point) {
    return -point;
}

Course Opposite(Course course) {
    for (Waypoint& point : course) {
        point = {-point.X, -point.Z, point.HalfWidth};
    }
    return course;
}

Crag Opposite(const Crag& crag) {
    return {Opposite(crag.Spine), crag.Height};
}

Fixture Opposite(Fixture fixture) {
    const auto rename = [&](std::string_view from, std::string_view to) {
        const std::size_t found = fixture.Name.find(from);
        if (found != std::string::npos) {
            fixture.Name.replace(found, from.size(), to);
        }
        return found != std::string::npos;
    };
    rename("Blue", "Red");
    if (!rename("Top", "Bot")) {
        rename("Bot", "Top");
    }
    fixture.At = -fixture.At;
    return fixture;
}

Base Opposite(Base base) {
    for (Base::Stretch& stretch : base.Ramparts) {
        stretch = {stretch.From + 180.0f, stretch.To + 180.0f};
    }
    for (Vec2& bed : base.Beds) {
        bed = -bed;
    }
    return {-base.Corner, -base.Fountain, -base.Nexus, base.Ramparts, base.Beds};
}

/// The things that stand once, then those that stand in both halves.
template <typename T>
std::vector<T> Twinned(const std::vector<T>& twice, std::vector<T> once = {}) {
    for (const T& thing : twice) {
        once.push_back(thing);
        once.push_back(Opposite(thing));
    }
    return once;
}

std::vector<Course> Lanes() {
    const Course side{{-88, -96, 4},   {-50, -96, 5},   {-20, -97, 4.6f}, {20, -95, 4.8f},
                      {62, -97, 4.8f}, {84, -92, 5.2f}, {94, -80, 5.2f},  {97, -58, 4.8f},
                      {95, -20, 4.6f}, {97, 20, 4.8f},  {95, 50, 5},      {95, 84, 4}};
    const Course middle{{-88, -86, 4}, {-58, -57, 5.6f}, {-40, -40, 4.8f}, {-22, -19, 7.4f}, {-8, -8, 4.8f},
                        {8, 8, 4.8f},  {23, 22, 6.4f},   {40, 40, 4.8f},   {58, 57, 5.6f},   {88, 86, 4}};
    return Twinned<Course>({side}, {middle});
}

std::vector<Course> Trails() {
    return Twinned<Course>({
        {{-91, -60, 1.6f},
         {-81, -56, 1.6f},
         {-73, -41, 2},
         {-75, -22, 1.5f},
         {-74, -2, 1.4f},
         {-72, 12, 1.6f},
         {-66, 20, 3}},
        {{-94, -1, 1.8f}, {-80, -1, 1.5f}, {-74, -6, 1.3f}},
        {{-66, 21, 5}},
        {{-66, 20, 2}, {-58, 9, 1.5f}, {-54, -6, 1.8f}, {-42, -6, 1.5f}, {-30, -10, 1.8f}},
        {{-74, -18, 1.3f}, {-60, -18, 1.5f}, {-53, -22, 1.4f}, {-54, -35, 1.4f}, {-47, -43, 1.8f}},
        {{-54, -6, 1.4f}, {-54, -22, 1.3f}},
        {{-42, -6, 1.3f}, {-40, 8, 1.3f}, {-40, 24, 1.6f}},
        {{-94, 40, 1.8f}, {-76, 41, 1.4f}, {-60, 43, 1.7f}},
        {{-60, -92, 1.6f},
         {-57, -81, 1.6f},
         {-41, -73, 2},
         {-30, -60, 1.5f},
         {-12, -52, 1.6f},
         {-9, -40, 1.7f},
         {-17, -31, 1.4f},
         {-19, -22, 1.8f}},
        {{-9, -42, 1.4f},
         {6, -42, 1.4f},
         {13, -46, 1.6f},
         {15, -60, 2.6f},
         {14, -73, 1.5f},
         {-2, -75, 1.4f},
         {-2.5f, -94, 1.8f}},
        {{17, -60, 4.6f}},
        {{-11, -52, 1.3f}, {-8, -66, 1.3f}, {-3, -78, 1.4f}},
        {{13, -44, 1.3f}, {16, -34, 1.4f}, {20, -26, 1.7f}},
        {{14, -72, 1.3f}, {33, -76, 1.3f}, {41, -70, 1.4f}, {54, -61, 1.7f}},
    });
}

/// Each arm rises at a waterfall by the plaza, bends round its pit, fords a side lane and ends in a corner tarn.
std::vector<Course> Rivers() {
    const Course arm{{7.4f, -13.6f, 1.8f}, {10, -18, 2.6f}, {17, -22, 3.4f},  {25, -24.5f, 4}, {34, -27, 4.8f},
                     {48, -26, 5.2f},      {58, -38, 5.6f}, {57, -56, 6.4f},  {70, -72, 5.6f}, {82, -80, 4.2f},
                     {91, -91, 4},         {99, -99, 7.5f}, {101, -101, 7.5f}};
    const Course cascade{{17, -5, 3}, {16, -7.5f, 3.2f}, {17.5f, -13, 1.9f}, {15, -20, 2.6f}};
    // The brook keeps west of the spit that the jungle path crosses at (-19.5, 16.5), so that it stays dry.
    const Course brook{{-16.8f, 3.2f, 2.4f}, {-20, 2.6f, 2}, {-23, 7, 1.4f}, {-22.8f, 14, 1.4f}, {-24.2f, 22, 2.2f}};
    return Twinned<Course>({arm}, {cascade, brook});
}

Crag WallOf(const Pit& pit) {
    constexpr float HalfMouth = 54.0f;
    constexpr float HalfWidth = 2.3f;
    constexpr int Steps = 14;
    Crag wall{.Spine = {}, .Height = 2.8f};
    for (int step = 0; step <= Steps; ++step) {
        const float yaw = pit.MouthYaw + Lerp(HalfMouth, 360.0f - HalfMouth, static_cast<float>(step) / Steps);
        const Vec2 at = pit.Center + DirectionOfYaw(yaw) * (Pit::Radius + HalfWidth);
        wall.Spine.push_back({at.x, at.y, HalfWidth});
    }
    return wall;
}

std::vector<Crag> Crags(const Pit& baron, const Pit& dragon) {
    return Twinned<Crag>(
        {
            // Pinewood, and the fen opposite.
            {{{-83, -26, 3.6f}, {-84, -17, 4.4f}, {-83, -9, 3.6f}}, 2.3f},
            {{{-83, 7, 3.6f}, {-84, 24, 4.6f}, {-79, 33, 4}, {-68, 32, 3.6f}}, 2.7f},
            {{{-83, 49, 3.6f}, {-74, 51, 5}, {-80, 59, 4.4f}}, 2.4f},
            {{{-52, 15, 3.6f}, {-47, 12, 4.4f}, {-48, 4, 3.4f}}, 2.2f},
            {{{-66, 3, 3.4f}, {-63, -3, 4.8f}, {-66, -10, 3.6f}}, 2.6f},
            {{{-46, -25, 3.4f}, {-44, -19, 4.2f}, {-41, -15, 3.4f}}, 2.1f},
            {{{-66, -26, 3.8f}, {-62, -31, 4.2f}}, 2.3f},
            // Amberwood, and the heath opposite.
            {{{-28, -83, 3.6f}, {-19, -84, 4.4f}, {-11, -83, 3.6f}}, 2.2f},
            {{{6, -83, 3.6f}, {16, -84, 4.2f}, {26, -84, 3.6f}}, 2.4f},
            {{{42, -83, 3.6f}, {53, -81, 5}, {52, -73, 4}}, 2.6f},
            {{{34, -58, 3}, {31, -66, 3.8f}}, 2.8f},
            {{{3, -66, 3.6f}, {-1, -58, 4.8f}, {3, -51, 3.6f}}, 2.6f},
            {{{-22, -66, 3.8f}, {-17, -66, 4.6f}}, 2.2f},
            {{{-31, -50, 3.4f}, {-25, -47, 4.4f}, {-20, -42, 3.4f}}, 2.1f},
            {{{-7, -29, 3.4f}, {-1, -33, 4.2f}, {7, -33, 3.4f}}, 2.3f},
        },
        {
            WallOf(baron),
            WallOf(dragon),
            // The spring rock hides the brook from the plaza; the tor across the brook is the tallest thing in the
            // wilds.
            {{{-17.1f, 7.0f, 2.4f}, {-17.4f, 9.8f, 2.1f}}, 1.7f},
            {{{-27.8f, 15.4f, 2.7f}, {-32.5f, 15, 3}}, 4.0f},
            {{{-33, 0, 3}, {-32, 1.5f, 3}}, 1.9f},
            // The cascade's crag and its neighbours, which frame the red middle turret.
            {{{21.2f, -0.4f, 4.2f}, {26, 4, 4.6f}, {32, 2, 3.6f}}, 3.1f},
            {{{28.5f, -14.5f, 2.8f}, {32.5f, -14.5f, 3}}, 2.2f},
            {{{7, 29, 3.4f}, {6, 23, 3}}, 2.3f},
        });
}

std::vector<Fixture> Landmarks(const Base& blue) {
    return Twinned<Fixture>(
        {
            {Kind::Nexus, "Nexus_Blue", blue.Nexus},
            {Kind::Inhibitor, "Inhibitor_Blue_Mid", {-74, -72}},
            {Kind::Inhibitor, "Inhibitor_Blue_Top", {-95, -63}},
            {Kind::Inhibitor, "Inhibitor_Blue_Bot", {-66, -96}},
            {Kind::Turret, "Turret_Blue_T2_Mid", {-40, -48}},
            {Kind::Turret, "Turret_Blue_T1_Top", {-96, 30}},
            {Kind::Turret, "Turret_Blue_T2_Top", {-96.5f, -16}},
            {Kind::Turret, "Turret_Blue_T1_Bot", {34, -96}},
            {Kind::Turret, "Turret_Blue_T2_Bot", {-16, -97}},
            {Kind::Turret, "Turret_Blue_Nexus_Top", {-90, -74}},
            {Kind::Turret, "Turret_Blue_Nexus_Bot", {-78.5f, -86}},
            {Kind::Obelisk, "Fountain_Obelisk_Blue", {-110.5f, -109.5f}},
            {Kind::Statue, "Statue_Blue_Fountain_Top", {-111, -90}, 140},
            {Kind::Statue, "Statue_Blue_Fountain_Bot", {-91, -111}, 240},
            {Kind::Brazier, "Brazier_Blue_TopGate", {-84, -48}},
            {Kind::Brazier, "Brazier_Blue_BotGate", {-54, -84}},
            {Kind::Brazier, "Brazier_Blue_TopYard", {-107, -56}},
            {Kind::Brazier, "Brazier_Blue_BotYard", {-56, -107}},
        },
        {
            {Kind::Turret, "Turret_Blue_T1_Mid", {-25.4f, -14.2f}},
            {Kind::Turret, "Turret_Red_T1_Mid", {23, 20}},
            {Kind::Hearth, "Hearth_Blue_MidGate", {-69, -66}},
            {Kind::Hearth, "Hearth_Red_MidGate", {68, 68}},
            {Kind::Brazier, "Brazier_RiverNW", {-9, 16.5f}},
            {Kind::Brazier, "Brazier_RiverSE", {9, -16.5f}},
            {Kind::GlowStones, "RiverStones_NW", {-22.5f, 20.5f}},
            {Kind::GlowStones, "RiverStones_SE", {22.5f, -20.5f}},
            {Kind::Statue, "Statue_CascadeWest", {15.6f, 0.2f}, 215},
            {Kind::Statue, "Statue_CascadeEast", {22, -5.6f}, 215},
            {Kind::Shrine, "Shrine_Pinewood", {-66, 22}},
            {Kind::Shrine, "Shrine_Fen", {66, -20}},
            {Kind::Bonfire, "Bonfire_Heath", {-18, 62}},
            {Kind::Bonfire, "Bonfire_Amberwood", {18, -58}},
            {Kind::VoidWell, "VoidWell_BaronPit", {-42, 48}},
            {Kind::DragonPyre, "Pyre_DragonPit", {42, -52}, 325},
            // The spring rock's oak leans out over the brook, clear of the spit north of the rock, and the ford stone
            // on that spit hides whoever wades the river behind it from the south-west.
            {Kind::LeaningTree, "Tree_SpringRock", {-17.3f, 7.6f}, 270},
            {Kind::FordStone, "FordStone_RiverNW", {-18.8f, 18.0f}, 204},
            {Kind::Tree, "Tree_Tor", {-28.6f, 15.3f}},
            {Kind::Menhir, "Menhir_Heath_1", {-23, 68}, 170},
            {Kind::Menhir, "Menhir_Heath_2", {-12, 69}, 220},
            {Kind::Menhir, "Menhir_Heath_3", {-11.5f, 58.5f}, 240},
            {Kind::Menhir, "Menhir_TarnNW", {-106, 106}, 150},
            {Kind::Menhir, "Menhir_TarnSE", {107, -104}, 230},
        });
}

/// The landmarks, and the lone trees, lamps and boulders to circle round on open ground.
std::vector<Fixture> Fixtures(const Base& blue) {
    std::vector<Fixture> fixtures = Landmarks(blue);
    const auto scatter = [&](Kind kind, std::string_view name, const std::vector<Vec2>& places) {
        for (const Vec2 place : Twinned(places)) {
            fixtures.push_back({kind, fmt::format("{}_{}", name, fixtures.size()), place});
        }
    };
    scatter(Kind::Tree, "Tree",
            {{-108, -66},
             {-108, -77},
             {-67, -108},
             {-78, -108},
             {-73, -58},
             {-59, -72},
             {-62, -42},
             {-42, -60},
             {-84, -36},
             {-35, -88},
             {-57, 24},
             {-72, 62},
             {-10, -20.5f},
             {13.5f, -25},
             {64, -82},
             {-6, -72},
             {23, -33}});
    scatter(Kind::Waylamp, "Waylamp",
            {{-13.4f, -3.6f}, {-2.4f, -11.8f}, {-89.5f, -5}, {-89.5f, 43.5f}, {1.5f, -89.5f}, {62, -90}});
    scatter(Kind::Boulder, "Boulder",
            {{-70, -35}, {-37, 6.5f}, {-85, 77}, {-34, -76}, {45, -66}, {-49, -35}, {76, -68}});
    return fixtures;
}

std::vector<BrushZone> Brushes() {
    struct Patch {
        std::string_view Place;
        Vec2 From;
        Vec2 To;
        float HalfWidth;
    };
    // A patch's number is its place in this list, from 1. The captures know the seventh by name.
    const std::vector<Patch> patches{
        {"Top_Blue", {-103.5f, 2}, {-103.5f, 9}, 2},
        {"Top_Bend", {-92, 68}, {-88, 73}, 2},
        {"Top_Red", {-8, 103.5f}, {-1, 103.5f}, 2},
        {"Bot_Blue", {1, -103.5f}, {8, -103.5f}, 2},
        {"Bot_Bend", {88, -73}, {91, -68}, 2},
        {"Bot_Red", {103.5f, -9}, {103.5f, -2}, 2},
        {"Mid_NW_Side", {-13.8f, 13.5f}, {-13.8f, 13.5f}, 2.6f},
        {"Mid_SE_Side", {0, -19.5f}, {3, -23}, 2.1f},
        {"Amberwood_Fire", {16.75f, -54}, {16.75f, -54}, 2.5f},
        {"Amberwood_Gate", {-35, -68}, {-32, -73}, 2},
        {"Amberwood_Deep", {-14, -45}, {-14, -45}, 2.5f},
        {"Heath_Fire", {-16, 52}, {-16, 52}, 2.5f},
        {"Heath_Gate", {35, 68}, {32, 73}, 2},
        {"Heath_Deep", {14, 45}, {14, 45}, 2.5f},
        {"Pinewood_Shrine", {-76, 17}, {-75, 23}, 2},
        {"Pinewood_Deep", {-49, -11}, {-49, -11}, 2.5f},
        {"Fen_Shrine", {76, -17}, {75, -23}, 2},
        {"Fen_Deep", {49, 11}, {49, 11}, 2.5f},
        {"River_Baron", {-48, 65}, {-53, 70}, 2.1f},
        {"River_Dragon", {68, -50}, {69, -56}, 2.1f},
    };
    std::vector<BrushZone> zones;
    for (const auto& [place, from, to, halfWidth] : patches) {
        const auto id = static_cast<std::uint8_t>(zones.size() + 1);
        const std::string label = fmt::format("Brush_{}_{}", id, place);
        zones.push_back(from == to ? BrushZone::Circle(id, label, from, halfWidth)
                                   : BrushZone::Capsule(id, label, from, to, halfWidth));
    }
    return zones;
}

/// Each stands by a wall that one leap clears.
std::vector<Vec2> Cones() {
    return Twinned<Vec2>(
        {{-56, -2}, {-76.5f, 9}, {-38.5f, -22}, {-21, -51}, {8, -58}, {-52, -63}, {-66.5f, 38.5f}, {42, -60}},
        {{-12.8f, 8.0f}, {27, -7}});
}

std::vector<Vec2> Portals() {
    return Twinned<Vec2>({{-32, -31},
                          {-84, -62},
                          {-64, -80},
                          {-96, -30},
                          {-96, 17},
                          {-95, 62},
                          {-54, -11},
                          {-59, 47},
                          {-30, -96},
                          {20, -96},
                          {70, -94},
                          {-9, -43},
                          {18, -73},
                          {31, -33}});
}

} // namespace

float Fixture::Radius() const {
    switch (Kind) {
    case Kind::Nexus: return 3.9f;
    case Kind::Inhibitor: return 2.2f;
    case Kind::DragonPyre:
    case Kind::Obelisk:
    case Kind::Shrine: return 1.9f;
    case Kind::Turret: return 1.5f;
    case Kind::Statue:
    case Kind::Bonfire:
    case Kind::Boulder: return 1.2f;
    case Kind::Brazier:
    case Kind::Menhir:
    // The ford stone is broader than this, but the spit that it stands on has no room for a wider footing.
    case Kind::FordStone: return 0.85f;
    case Kind::Waylamp:
    case Kind::Tree: return 0.65f;
    case Kind::LeaningTree:
    case Kind::Hearth:
    case Kind::VoidWell:
    case Kind::GlowStones: break;
    }
    return 0.0f;
}

Layout QuarnmoorLayout() {
    const Base blue{
        .Corner = {-112, -112},
        .Fountain = {-103, -102},
        .Nexus = {-90.5f, -85.8f},
        .Ramparts = {{0, 6.5f}, {20, 25.5f}, {32, 38.5f}, {51.5f, 58}, {64.5f, 70.5f}, {84, 90}},
        // From behind the rampart by the bottom gate, round the yard, to the one between court and fountain.
        .Beds = {{-56, -72}, {-70, -57}, {-104, -75}, {-75, -104}, {-92, -92}}};
    const Pit baron{.Center = {-37.5f, 44.3f}, .MouthYaw = 160};
    const Pit dragon{.Center = {35.8f, -43.5f}, .MouthYaw = -20};
    return {
        .Blue = blue,
        .Red = Opposite(blue),
        .BaronPit = baron,
        .DragonPit = dragon,
        .Lanes = Lanes(),
        .Trails = Trails(),
        .Rivers = Rivers(),
        // The river's corner tarn, and two bays off the side lanes where the ground runs up to the foot of the
        // arena's outer wall: on the east side of the fen and on the north edge of the heath.
        .Coves = Twinned<Course>({{{90, -90, 9}, {100.5f, -100.5f, 10}},
                                  {{100, -26, 4.5f}, {110, -26, 4}},
                                  {{12, 100, 4.5f}, {12, 110, 4}}}),
        .Crags = Crags(baron, dragon),
        .Waterfalls = {{"Waterfall_MidNW_Spillway", {-17, 5.3f}, 180, 1.5f},
                       {"Waterfall_MidSE_Spillway", {18.5f, -3.2f}, 222, 2.6f}},
        .Fixtures = Fixtures(blue),
        .Brushes = Brushes(),
        .Cones = Cones(),
        .Portals = Portals(),
    };
}

} // namespace Tarnwick::Bake
