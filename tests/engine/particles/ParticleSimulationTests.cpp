/*
 * Steps a particle simulation by hand, without a runtime, and checks counts, positions and
 * velocities against worked numbers; a last test reads settings from JSON. The fixture's
 * simulation follows its Settings, so a test changes those first, then emits directly or calls
 * StartEmitting and Run. The JSON test evaluates colours at a fixed age and chance, which makes
 * even random kinds predictable.
 */
#include "engine/particles/ParticleJson.h"
#include "engine/particles/ParticleSimulation.h"
#include "support/Matchers.h"

namespace Tarnwick::Engine {
namespace {

using Testing::Near;

struct ParticleSimulationTest : testing::Test {
    // A lifetime of 100 s outlasts the runs, so counts show what was emitted unless a test sets a
    // shorter life.
    ParticleSettings Settings{.Space = ParticleSpace::World, .StartLifetime = 100.0f};
    Random Chance{7};
    // Declared after Settings and Chance because it is built from them, and members are
    // initialised in order of declaration.
    ParticleSimulation Simulation{Settings, Chance};

    void Run(int steps, float dt, const EmitterPose& pose = {}) {
        for (int step = 0; step < steps; ++step) {
            Simulation.Step(dt, pose);
        }
    }
    std::size_t Count() const { return Simulation.Particles().size(); }
};

TEST_F(ParticleSimulationTest, AOneShotEmitsOneCycleAndALoopRepeatsItsBursts) {
    Settings.Emission = {.PerSecond = 8.0f, .Bursts = {{0.0f, 3}, {0.5f, 2}}};
    Simulation.StartEmitting();
    // Eight steps make 3 s and do not line up with the cycle of 1 s. One cycle gives 8 + 3 + 2 =
    // 13 particles, and three loops give 39, without the burst due at exactly 3 s.
    Run(8, 0.375f);
    EXPECT_EQ(Count(), 13U);
    EXPECT_FALSE(Simulation.IsEmitting());

    Simulation.Clear();
    Settings.Loop = true;
    Simulation.StartEmitting();
    Run(8, 0.375f);
    EXPECT_EQ(Count(), 39U);
}

TEST_F(ParticleSimulationTest, TravelSpreadsParticlesAlongTheWayButNotAlongAJumpBeforePlaying) {
    Settings.Emission.PerMetre = 2.0f;
    Settings.Loop = true;
    Simulation.StartEmitting();
    // The first step only sets the starting place, so the 50 m jump emits nothing. The next metre
    // gives two particles, 0.5 m apart.
    Run(1, 0.1f, {.Position = {50, 0, 0}});
    Run(1, 0.1f, {.Position = {51, 0, 0}});
    ASSERT_EQ(Count(), 2U);
    EXPECT_THAT(Simulation.Particles()[0].Position, Near(Vec3{50.5f, 0, 0}));
}

TEST_F(ParticleSimulationTest, TheExcessIsDroppedAndTheOldDie) {
    Settings.Capacity = 4;
    Simulation.Emit({.Lifetime = 0.25f, .Tint = Color{3, 0.5f, 0}}, {});
    // One place is taken, so three of these ten fit. After 0.3 s the first particle, with its life
    // of 0.25 s, is gone and the three remain.
    Simulation.Emit(10, {});
    EXPECT_EQ(Count(), 4U);
    EXPECT_EQ(Simulation.Particles()[0].Tint, (Color{1, 0.5f, 0}));
    Run(3, 0.1f);
    EXPECT_EQ(Count(), 3U);
}

TEST_F(ParticleSimulationTest, ShapesFollowTheEmitterInTheWorld) {
    Settings.Shape = {
        .Kind = EmitterShape::Form::Circle, .Radius = 1.0f, .RadiusThickness = 0.0f, .Rotation = {90, 0, 0}};
    Settings.StartSpeed = 3.0f;
    Simulation.Emit(20, {.Position = {5, 1, 0}, .Scale = Vec3{2.0f}});
    for (const Particle& particle : Simulation.Particles()) {
        const Vec3 offset = particle.Position - Vec3{5, 1, 0};
        EXPECT_NEAR(Length(ToGround(offset)), 2.0f, 1e-4f);
        // Speed scales with the emitter too: 3 times 2 is 6, which is 3 times the offset of length
        // 2.
        EXPECT_THAT(particle.Velocity, Near(offset * 3.0f));
        EXPECT_FLOAT_EQ(particle.Size, 2.0f);
    }
}

TEST_F(ParticleSimulationTest, DragNeverReversesAndGravityPullsDownOnATurnedEmitter) {
    Settings.Drag = 9.0f;
    Simulation.Emit({.Velocity = {10, 0, 0}}, {});
    // Drag takes 9 * 0.1 = 0.9 of the speed in this step, so 10 becomes 1.
    Run(1, 0.1f);
    EXPECT_THAT(Simulation.Particles()[0].Velocity, Near(Vec3{1, 0, 0}));

    Simulation.Clear();
    // Replacing the settings also drops the fixture's world space, so velocity is now in the
    // emitter's frame. Pitched by 90°, its forward axis points down, and gravity shows up as +z.
    Settings = {.Gravity = 1.0f};
    Simulation.Emit(1, {});
    Run(1, 0.1f, {.Rotation = Euler(90, 0, 0)});
    EXPECT_THAT(Simulation.Particles()[0].Velocity, Near(Vec3{0, 0, 0.981f}));
}

TEST(ParticleJson, ReadsRangesCurvesAndEveryKindOfColour) {
    const auto read = [](std::string_view text) { return ParticleSettingsFromJson(*Json::Parse(text)); };
    const ParticleSettings settings =
        read(R"({"Capacity": 1e9, "Look": "Flat", "StartSize": [1, 3], "Bursts": [[0.5, 6]],
        "Shape": {"Kind": "Cone"}, "SizeOverLife": [[0, 2], [1, 4]], "Drift": {"Orbital": 2}})");
    EXPECT_EQ(settings.Capacity, 8192);
    EXPECT_EQ(settings.Look, ParticleLook::Flat);
    EXPECT_EQ(settings.Shape.Kind, EmitterShape::Form::Cone);
    EXPECT_EQ(settings.StartSize.At(0.5f), 2.0f);
    EXPECT_EQ(settings.Drift.Orbital.Max, 2.0f);
    EXPECT_EQ(settings.Emission.Bursts.at(0).Count, 6);
    // The curve eases between its keys: at 0.25 the smooth step is 0.15625, so 2 + 2 * 0.15625 =
    // 2.3125.
    EXPECT_FLOAT_EQ(settings.SizeOverLife.At(0.25f), 2.3125f);

    const std::string redToBlue = R"({"Colors": [[0, "#FF0000"], [1, "#0000FF"]]})";
    // Expected at age 0.25 and chance 0.5. Between mixes its two ends by chance, and a gradient
    // without colours counts as white; RandomFrom uses the chance, not the age, as the place in
    // the gradient.
    const std::pair<std::string, Color> cases[]{
        {R"("#00FF00")", {0, 1, 0}},
        {redToBlue, {0.75f, 0, 0.25f}},
        {R"({"Between": ["#000000", "#FFFFFF"]})", {0.5f, 0.5f, 0.5f}},
        {R"({"Between": [{"Alphas": [[0, 0]]}, )" + redToBlue + "]}", {0.875f, 0.5f, 0.625f, 0.5f}},
        {R"({"RandomFrom": )" + redToBlue + "}", {0.5f, 0, 0.5f}},
    };
    for (const auto& [text, expected] : cases) {
        const ParticleColor color = read(R"({"StartColor": )" + text + "}").StartColor;
        EXPECT_THAT(Evaluate(color, 0.25f, 0.5f), Near(expected)) << text;
        // Recolouring has to reach the stops inside every kind of colour, or some of the old
        // colour would remain.
        EXPECT_EQ(Evaluate(Recolored(color, [](Color) { return Colors::Black; }), 0.25f, 1.0f).Rgb(), Vec3{}) << text;
    }
}

} // namespace
} // namespace Tarnwick::Engine
