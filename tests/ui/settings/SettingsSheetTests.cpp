/*
 * Walks through the pages of the settings screen in both layouts, with an open dropdown and a
 * running key capture on the desktop, and checks that no shown text runs past the right edge of
 * its box. Pictures are written only when the environment variable names a folder; the text check
 * runs either way.
 */
#include "ui/settings/SettingsScreenTest.h"

#include <cstdlib>

namespace Tarnwick::UI {
namespace {

/// Draws every tab with the game's own art. Set TARNWICK_SETTINGS_SHEETS to a folder to get the pictures.
class SettingsSheetSlow : public SettingsScreenTest {
protected:
    SettingsSheetSlow() : SettingsScreenTest({.Assets = Testing::AssetSource::Game, .Draws = true}) {
        Root.Add<UiImage>("Moor", Place::Fill(), Color::Hex(0x3F6B45));
    }

    void Draw(const std::string& name) {
        Game.RunFrame(0.3f);
        ExpectTextsFit(Screen);
        if (const char* folder = std::getenv("TARNWICK_SETTINGS_SHEETS")) {
            Game.RunFrame(0.3f);
            EXPECT_TRUE(Game.Capture().SavePng(std::filesystem::path(folder) / (name + ".png")));
        }
    }

    static void ExpectTextsFit(UiNode& node) {
        if (auto* text = dynamic_cast<UiText*>(&node)) {
            for (const Engine::PlacedGlyph& glyph : text->Layout().Glyphs()) {
                // A failed ASSERT returns from this call only, so the search goes on with the
                // node's siblings.
                ASSERT_LE(glyph.Pen.x, text->LocalRect().Max.x) << text->GetText();
            }
        }
        for (const auto& child : node.Children()) {
            // Hidden nodes are skipped with everything below them.
            if (child->IsShown()) {
                ExpectTextsFit(*child);
            }
        }
    }
};

TEST_F(SettingsSheetSlow, NoTextOverrunsItsBoxOnADesktop) {
    Screen.Open();
    for (int tab = 0; tab < 6; ++tab) {
        Screen.SelectTab(tab, true);
        Draw("desktop-" + std::to_string(tab));
    }
    Screen.SelectTab(GraphicsTab, false);
    Get<UiButton>("Drop_Anti-Aliasing").Focus();
    Get<UiButton>("Drop_Anti-Aliasing").Click();
    Draw("desktop-dropdown");
    Screen.SelectTab(ControlsTab, false);
    Get<UiButton>("ResetKeybindsBtn").Focus();
    Get<UiButton>("Sec_SpellR").Click();
    Draw("desktop-capture");
}

TEST_F(SettingsSheetSlow, NoTextOverrunsItsBoxInTheTouchLayout) {
    // The layout is picked when the screen opens, so the profile has to change first.
    Profile.SetTouchControlsEnabled(true);
    Screen.Open();
    // An unknown code puts the refusal message on the Redeem page, so that its text is measured as
    // well.
    Screen.SubmitRedeemCodeForTest("NoSuchCode");
    for (int tab = 0; tab < 5; ++tab) {
        Screen.SelectTab(tab, true);
        Draw("touch-" + std::to_string(tab));
    }
}

} // namespace
} // namespace Tarnwick::UI
