/*
 * Builds a settings screen on a test canvas over the champion fixture's services, and gives the
 * tests short ways to find, click and read its controls. Edits go through the screen into the live
 * settings, while saved values are read back from the file on disk, so a test can tell an applied
 * value from a stored one. The host part counts closes and turns Escape into a close when the
 * screen has no use for it.
 */
#pragma once

#include "base/Files.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiSystem.h"
#include "persistence/GameSavePaths.h"
#include "player/ChampionServicesFixture.h"
#include "ui/settings/SettingsUI.h"

#include <gtest/gtest.h>

namespace Tarnwick::UI {

/// The settings screen over the real services, in a host that passes Escape on as the game's scenes do.
class SettingsScreenTest : public testing::Test, protected Testing::ChampionServicesFixture {
protected:
    using Key = Engine::Key;
    using Pad = Engine::GamepadButton;
    using SettingsData = Persistence::SettingsData;

    static constexpr int GraphicsTab = 1;
    static constexpr int AudioTab = 2;
    static constexpr int ControlsTab = 3;

    explicit SettingsScreenTest(const Testing::TestOptions& options = {})
        : ChampionServicesFixture(options), Profile(options.IsMobile) {
        Root.Attach<EscapeHandler>(Screen);
    }
    // The nodes refer to the theme, the factory and this fixture, so the scene is emptied here,
    // while those members still exist.
    ~SettingsScreenTest() override { Game.GetScene().Clear(); }

    void OpenAt(int tab) {
        Screen.Open();
        Screen.SelectTab(tab, true);
        Game.RunFrames();
    }

    // Searches the whole screen unless a node is given. Names such as KeyLbl repeat from row to
    // row and need their owner as the second argument. A missing node throws with its name, so the
    // failure says what was sought.
    template <typename T = UiNode>
    T& Get(std::string_view name, const UiNode* within = nullptr) const {
        T* node = (within != nullptr ? *within : Screen).template Find<T>(name);
        if (node == nullptr) {
            throw std::out_of_range("No node named " + std::string(name));
        }
        return *node;
    }
    std::string TextOf(std::string_view name) const { return Get<UiText>(name).GetText(); }
    std::string TextOf(std::string_view owner, std::string_view name) const {
        return Get<UiText>(name, &Get(owner)).GetText();
    }

    /// With the mouse, or on a phone a finger, after scrolling it into view.
    void Click(std::string_view name) {
        // Focusing can scroll the page, so the position is read only afterwards.
        Get<UiControl>(name).Focus();
        const Vec2 point = Get(name).ScreenRect().Center();
        Game.GetContext().Platform.IsMobile ? Game.TapScreen(point) : Game.Click(point);
    }
    // Options count from zero: ("Screen Mode", 2) clicks Drop_Screen Mode and then Option_2.
    void Choose(const std::string& row, int option) {
        Click("Drop_" + row);
        Click("Option_" + std::to_string(option));
    }

    UiControl* Focused() const { return Game.GetContext().Ui.Focus().Current(); }
    std::string FocusedName() const { return Focused() != nullptr ? Focused()->Name() : ""; }
    // A reference to the settings in use; writing through it neither applies nor saves anything by
    // itself.
    SettingsData& Live() { return Settings.Settings(); }
    SettingsData Saved() const {
        const auto text =
            Files::Read(Persistence::GameSavePaths::GetSaveFilePath(Game.GetContext().Platform, "settings.json"));
        return SettingsData::FromJsonOrDefault(text ? *text : "", Game.GetContext().Platform.IsMobile);
    }

    Core::UiPlatformProfile Profile;
    UiTheme Theme{Game.GetAssets()};
    UiFactory Ui{Theme, Profile, &Audio};
    UiNode& Root = UiFactory::CreateRootCanvas(Game.GetScene(), "Canvas").Root();
    int TimesClosed = 0;
    SettingsUI& Screen = Root.Add<SettingsUI>("SettingsModal", Place::Fill(), Ui, Game.GetContext(), Settings,
                                              Progression, SettingsHost{.OnClose = [this] { ++TimesClosed; }});

private:
    class EscapeHandler : public UiListener {
    public:
        EscapeHandler(UiNode&, SettingsUI& screen) : _screen(screen) {}

        void Update(const UiTime&) override {
            // An Escape that cancels a capture or ends typing must not also close the screen.
            if (_screen.System().GetInput().WasPressed(Key::Escape) && !_screen.IsListeningForKeybind() &&
                !_screen.IsTypingRedeemCode()) {
                _screen.Close();
            }
        }

    private:
        SettingsUI& _screen;
    };
};

} // namespace Tarnwick::UI
