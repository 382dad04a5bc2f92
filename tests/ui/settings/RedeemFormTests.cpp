/*
 * Types reward codes into the Redeem page and checks the status line, the history and the field,
 * using the game's own assets and a local code backend. The backend is handed over before the page
 * opens, and the field then takes typed text without being focused by the test.
 */
#include "ui/settings/SettingsScreenTest.h"

#include <fstream>

namespace Tarnwick::UI {
namespace {

class RewardCodes : public SettingsScreenTest {
protected:
    RewardCodes() : SettingsScreenTest({.Assets = Testing::AssetSource::Game}) {
        Progression.SetCodeBackend(&_codes);
        OpenAt(-1);
    }

    UiTextField& Field() const { return Get<UiTextField>("RedeemCodeInput"); }
    void TypeAndEnter(std::string_view text) {
        // A refused code stays in the field, so it is emptied before the next one is typed.
        Field().SetText("");
        Game.Feed().Type(text);
        Game.Tap(Key::Enter);
    }

private:
    Core::Redemption::LocalRewardCodeBackend _codes{Game.GetAssets()};
};

TEST_F(RewardCodes, OnlyASuccessClearsTheFieldAndJoinsTheHistory) {
    TypeAndEnter(std::string(60, 'x'));
    EXPECT_EQ(TextOf("StatusTxt"), "Invalid code. Please check the code and try again.");
    // Sixty characters were typed, but the field keeps only 48.
    EXPECT_EQ(Field().GetText().size(), 48U);
    EXPECT_EQ(TextOf("HistoryTxt"), "No reward codes redeemed yet.");

    // Outer spaces and letter case are ignored, and the history shows the code's own spelling.
    TypeAndEnter(" quillmoonGLOW ");
    EXPECT_EQ(TextOf("StatusTxt"), "Code redeemed! Jubbleton Party Zarn unlocked.");
    EXPECT_EQ(Field().GetText(), "");
    EXPECT_EQ(TextOf("HistoryTxt"), "•  Jubbleton Party Zarn   (QuillMoonGlow)");

    EXPECT_EQ(Screen.SubmitRedeemCodeForTest("QuillMoonGlow").Status, Core::Redemption::RedeemStatus::AlreadyRedeemed);
    EXPECT_EQ(Field().GetText(), "QuillMoonGlow");
    Screen.Close();
    Screen.Open();
    EXPECT_EQ(TextOf("StatusTxt"), "");
}

TEST_F(RewardCodes, TypedAndStoredTextIsNotReadAsMarkup) {
    const auto file = Game.ScratchFolder() / "progress.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // session below opens it.
    std::ofstream(file) << R"({"RedeemedCodeIds": ["<b>1</b>"]})";
    Progression.BeginIsolatedTestSession(file, true);
    TypeAndEnter("<b>2</b>");

    EXPECT_TRUE(TextOf("HistoryTxt").starts_with("•  Redeemed Code: <"));
    EXPECT_EQ(TextOf("RedeemCodeInput", "Text"), "<b>2</b>");
    for (const std::string_view name : {"HistoryTxt", "Text", "StatusTxt"}) {
        EXPECT_FALSE(Get<UiText>(name).Format().Markup) << name;
    }
}

TEST_F(RewardCodes, TheEscapeThatEndsTypingClosesNothing) {
    Game.Feed().Tap(Key::Escape);
    Game.RunFrames();
    EXPECT_FALSE(Field().IsTyping());
    // The field has stopped typing, but the screen reports it for a little longer, so the host
    // does not take the same Escape as a request to close.
    EXPECT_TRUE(Screen.IsTypingRedeemCode());
    Game.RunFrames();
    EXPECT_TRUE(Screen.IsOpen());

    Game.Tap(Key::Escape);
    EXPECT_FALSE(Screen.IsOpen());
}

} // namespace
} // namespace Tarnwick::UI
