/*
 * Opens one popup for two pills in turn and follows the focus: into the list when it opens, and
 * back to the pill it was opened for once an option is chosen.
 */
#include "engine/canvas/UiButton.h"
#include "ui/settings/DropdownPopup.h"
#include "ui/toolkit/ToolkitTest.h"

namespace Tarnwick::UI {
namespace {

class DropdownPopupTest : public ToolkitTest {
protected:
    DropdownPill& AddPill(std::string_view name, float y) {
        return Ui.CreateDropdownPill(Root, name, Place::Pin({0.5f, 0.0f}, {0.0f, y}, {310.0f, 42.0f}), "", 16.5f, {});
    }
    std::string FocusedName() const { return Focused() != nullptr ? Focused()->Name() : ""; }

    DropdownPopup Popup{Root, Ui, Game.GetTime(), false};
    DropdownPill& Quality = AddPill("Quality", 700.0f);
    DropdownPill& Layout = AddPill("Layout", 500.0f);
    const std::vector<std::string> Tiers{"Low", "Medium", "High"};
};

TEST_F(DropdownPopupTest, AnEmptyListOpensNothingAndClosesTheOtherList) {
    Popup.Open(Quality, Tiers, 7, [](int) {});
    EXPECT_EQ(FocusedName(), "Option_0") << "a selection beyond the list marks nothing";

    // The open list belongs to Quality. Moving the focus first shows that closing that list does
    // not pull the focus back to its pill.
    Layout.Focus();
    Popup.Open(Layout, {}, 0, [](int) {});
    Game.RunFrames();
    EXPECT_FALSE(Popup.IsOpen());
    EXPECT_EQ(Root.Find("DropdownOverlay"), nullptr);
    EXPECT_EQ(FocusedName(), "Layout");

    // No option has index -1, so the 2 below can only come from the callback: Down moves from
    // option 1 to 2 and Enter picks it.
    int chosen = -1;
    Popup.Open(Layout, Tiers, 1, [&chosen](int index) { chosen = index; });
    EXPECT_EQ(FocusedName(), "Option_1");
    Game.Tap(Engine::Key::DownArrow);
    Game.Tap(Engine::Key::Enter);
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(Popup.IsOpen());
    EXPECT_EQ(FocusedName(), "Layout");
}

} // namespace
} // namespace Tarnwick::UI
