/*
 * Gives toolkit tests a running game, a theme, a factory and a root canvas, with helpers that
 * supply art, resize the screen and use the pointer. Resize and Hover let the game run on before
 * they return, so a test can read the result straight after.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiSystem.h"
#include "engine/render/Texture.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

/// A factory and a canvas to build on. By default there is no art, until `Supply` makes some.
class ToolkitTest : public testing::Test {
protected:
    explicit ToolkitTest(const Testing::TestOptions& options = {}) : Game(options) {}
    // The scene is emptied first, while the theme, profile and factory that its nodes were built
    // with still exist.
    ~ToolkitTest() override { Game.GetScene().Clear(); }

    void Supply(std::string_view path, SpriteBorder border = {}, int size = 300, float pixelsPerUnit = 100.0f) {
        const auto texture = std::make_shared<Engine::Texture>(Engine::TextureSpec{.Width = size, .Height = size});
        Game.GetAssets().Put(std::string(path), std::make_shared<Sprite>(Sprite{texture, border, pixelsPerUnit}));
    }

    void Resize(int width, int height) {
        Game.GetContext().Display.SetResolution({width, height}, Engine::WindowMode::Windowed);
        Game.RunFrames();
    }

    void Hover(const UiNode& node) {
        Game.Feed().MoveMouse(node.ScreenRect().Center());
        Game.RunSeconds(0.6f);
    }
    void Click(const UiNode& node) { Game.Click(node.ScreenRect().Center()); }
    UiControl* Focused() const { return Game.GetContext().Ui.Focus().Current(); }

    // Members are built in this order: Theme needs Game's assets, Ui needs Theme and Profile, and
    // Root needs Game's scene.
    Testing::TestRuntime Game;
    Core::UiPlatformProfile Profile;
    UiTheme Theme{Game.GetAssets()};
    // The null is the audio manager, so widgets from this factory make no sound.
    UiFactory Ui{Theme, Profile, nullptr};
    UiNode& Root = UiFactory::CreateRootCanvas(Game.GetScene(), "Canvas").Root();
};

} // namespace Tarnwick::UI
