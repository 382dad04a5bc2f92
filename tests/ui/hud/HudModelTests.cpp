/*
 * Tests the arithmetic behind the HUD's widgets without a run being staged. The health trail keeps
 * state between steps, so the order and number of readings matter there. The console's width, wave
 * titles, cooldown texts and health ticks each follow from their input alone and are checked from
 * tables of cases.
 */
#include "ui/hud/ConsoleFit.h"
#include "ui/hud/GameplayHUD.h"
#include "ui/hud/HealthTrail.h"
#include "ui/hud/HpSegmentTicksGraphic.h"
#include "ui/hud/SlotCooldown.h"
#include "ui/toolkit/ToolkitTest.h"

namespace Tarnwick::UI {
namespace {

constexpr HealthTrail::Tuning Tuning{.EaseRate = 14.0f, .DrainPerSecond = 0.5f, .FullFlash = 0.85f};

void Hold(HealthTrail& trail, float hp, int hundredths) {
    for (int step = 0; step < hundredths; ++step) {
        trail.Step(HealthReading::Of(hp, 1000.0f, 0.0f), 0.01f);
    }
}

TEST(HealthTrail, LingersAfterEachHitAndThenRunsDownToTheFill) {
    HealthTrail trail(Tuning);
    Hold(trail, 800.0f, 200);
    // One step closes 14 * 0.01 of the gap: 0.8 - 0.14 * 0.3 = 0.758.
    Hold(trail, 500.0f, 1);
    EXPECT_NEAR(trail.Displayed(), 0.758f, 1e-4f);
    Hold(trail, 500.0f, 9);
    // The second hit restarts the wait, so 0.23 s after the first the trail still stands at 0.8.
    Hold(trail, 400.0f, 13);
    EXPECT_FLOAT_EQ(trail.Drain(), 0.8f);

    // By 0.34 s after the second hit the trail has lost 0.1, which takes 0.2 s at 0.5 a second, so
    // it waited about 0.14 s.
    Hold(trail, 400.0f, 21);
    EXPECT_NEAR(trail.Drain(), 0.7f, 0.006f);
    Hold(trail, 400.0f, 100);
    EXPECT_FLOAT_EQ(trail.Drain(), 0.4f);
    EXPECT_FLOAT_EQ(trail.Displayed(), 0.4f);
}

TEST(HealthTrail, FlashesInProportionToAHeal) {
    struct Case {
        float gain, flash;
    };
    for (const auto& [gain, flash] : {Case{1, 0}, Case{40, 0.425f}, Case{80, 0.85f}, Case{400, 0.85f}}) {
        HealthTrail trail(Tuning);
        // The first reading only sets the starting point. No time passes in either step, so the
        // flash is read before it fades.
        EXPECT_EQ(trail.Step(HealthReading::Of(500, 1000, 0), 0.0f), 0.0f);
        EXPECT_EQ(trail.Step(HealthReading::Of(500 + gain, 1000, 0), 0.0f), gain);
        EXPECT_NEAR(trail.HealFlash(), flash, 1e-5f) << gain;
        Hold(trail, 500 + gain, 70);
        EXPECT_FALSE(trail.IsFlashing());
    }
}

TEST(ConsoleFit, KeepsBetweenTheLeftEdgeAndTheMinimap) {
    struct Case {
        Vec2 screen;
        float scale, minimap, width, offset;
    };
    // The console keeps 12 from the left edge and 36 from the minimap. At 1280 that leaves 1280 -
    // 244 - 48 = 988. At 400 only 160 would remain, so the width stops at 240.
    for (const auto& [screen, scale, minimap, width, offset] : {
             Case{{1920, 1080}, 1, 244, 1220, 0},
             Case{{1440, 1080}, 1, 192, 960, 0},
             Case{{1920, 1080}, 1.15f, 280.6f, 1403, -58.1f},
             Case{{1280, 720}, 1, 244, 988, -134},
             Case{{400, 800}, 1, 192, 240, -68},
         }) {
        const ConsoleFit fit = FitConsole(screen, scale, minimap);
        EXPECT_NEAR(fit.Width, width, 0.01f) << screen.x;
        EXPECT_NEAR(fit.OffsetX, offset, 0.01f) << screen.x;
    }
}

TEST(MilestoneTitle, OnlyAWaveAndItsNumberIsPlain) {
    for (const char* title : {"WAVE 7", "  wave 12 ", "ENDLESS WAVE 21"}) {
        EXPECT_TRUE(GameplayHUD::IsPlainWaveStartTitle(title)) << title;
    }
    for (const char* title : {"", "WAVE ", "WAVE 7a", "WAVE 7 CLEARED!", "BOSS WAVE 10"}) {
        EXPECT_FALSE(GameplayHUD::IsPlainWaveStartTitle(title)) << title;
    }
}

using HudWidgets = ToolkitTest;

TEST_F(HudWidgets, CooldownsCountWholeSecondsAndThenTenths) {
    Readout<float> readout(Ui.CreateText(Root, "Text", {}, "", 20, {}));
    // Tenths begin below 10, so 9.96 reads 10.0, while a dash shows them at any length. A
    // remainder that would read 0.0 is left blank.
    const std::pair<SlotCooldown, std::string_view> cases[]{
        {{.Remaining = 12.3f}, "13"},
        {{.Remaining = 10.0f}, "10"},
        {{.Remaining = 9.96f}, "10.0"},
        {{.Remaining = 0.04f}, ""},
        {{.Remaining = 12.3f, .IsDash = true}, "12.3"},
        {{.Remaining = 30.0f, .CanRecast = true}, "DIVE!"},
    };
    for (const auto& [cooldown, text] : cases) {
        cooldown.WriteTo(readout);
        EXPECT_EQ(readout.Label().GetText(), text);
    }
}

TEST_F(HudWidgets, HealthTicksThinOutAsThePoolGrows) {
    struct Case {
        HpTickStyle style;
        float maxHp;
        std::size_t marks;
        std::vector<int> majorHp;
    };
    // No mark falls on or close to the pool's end: 606 has none at 600. At 3000 the step doubles
    // to 200, giving 14 marks, of which the tenth, at 2000, is full height.
    for (const auto& [style, maxHp, marks, majorHp] : {
             Case{{100, 10}, 40, 0, {}},
             Case{{100, 10}, 600, 5, {}},
             Case{{100, 10}, 606, 5, {}},
             Case{{100, 10}, 1200, 11, {1000}},
             Case{{100, 10}, 3000, 14, {2000}},
             Case{{250, 4}, 8000, 15, {2000, 4000, 6000}},
             Case{{100, 0}, 500, 4, {200, 400}},
         }) {
        // The width is one pixel per health point, so a mark's centre gives its health directly.
        auto& ticks = Root.Add<HpSegmentTicksGraphic>("Ticks", Place::Pin({0, 0}, {}, {maxHp, 20}), style);
        ticks.SetMaxHp(maxHp);
        std::vector<int> fullHeight;
        for (const Engine::UiQuad& quad : ticks.Mesh().Quads()) {
            if (quad.Corners[0].y == 0.0f) {
                fullHeight.push_back(RoundToInt((quad.Corners[0].x + quad.Corners[2].x) / 2.0f));
            }
        }
        EXPECT_EQ(ticks.Mesh().Quads().size(), marks) << maxHp;
        EXPECT_EQ(fullHeight, majorHp) << maxHp;
    }
}

} // namespace
} // namespace Tarnwick::UI
