/*
 * Plays the arena with a scripted player and saves screenshots under /tmp/lead for a person to
 * look at; it asserts nothing, and the environment variables X, Z, W and N choose the start
 * position, the wave and the number of shots.
 */
#include "engine/assets/Image.h"
#include "support/ScriptedPlayer.h"
#include <gtest/gtest.h>
using namespace Tarnwick;
static int Env(const char* n, int d) {
    // Text that is no number counts as 0, not as the default.
    auto* v = getenv(n);
    return v ? atoi(v) : d;
}
TEST(Look, Fight) {
    Testing::TestGame game({.Assets = Testing::AssetSource::Game, .Draws = true, .Size = {1280, 720}});
    auto& d = game.LoadArena();
    Testing::ScriptedPlayer p(game, d);
    auto* cam = game.GetScene().Find("MainCamera");
    game.RunFrames(2);
    (void)game.Capture().SavePng("/tmp/lead/s0.png");
    d.Stage().Champion.TeleportToWorldPosition({(float)Env("X", 0), 0, (float)Env("Z", 0)});
    d.Stage().Enemies.Waves().JumpToWaveForTest(Env("W", 8));
    game.GetTime().SetCaptureRate(30);
    auto& rs = game.GetContext().Render.Settings;
    (void)cam;
    for (int s = 1; s <= Env("N", 4); ++s) {
        float sc = rs.RenderScale;
        game.GetContext().Display.SetResolution({64, 36}, Engine::WindowMode::Windowed);
        float b = rs.DetailBias;
        rs.DetailBias = 0.01f;
        for (int i = 0; i < (s == 1 ? 420 : 47); ++i) {
            p.KeepAlive();
            p.PlayFrame();
        }
        game.GetContext().Display.SetResolution({1280, 720}, Engine::WindowMode::Windowed);
        rs.RenderScale = sc;
        rs.DetailBias = b;
        // At least four frames at full size, and more while the boon screen is open, so that it
        // does not cover the picture.
        for (int i = 0; i < 4 || d.Screens().Boons.IsOpen(); ++i) {
            p.KeepAlive();
            p.PlayFrame();
        }
        (void)game.Capture().SavePng(fmt::format("/tmp/lead/s{}.png", s));
    }
    for (auto& m : game.GetAssets().MissingPaths())
        printf("missing %s\n", m.c_str());
}
