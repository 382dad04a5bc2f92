/*
 * Builds a form for entering reward codes and shows the outcome and the codes redeemed so far. The
 * button, the field's own submit and `TypeAndSubmit` all end in `Submit`, which asks the
 * progression to redeem, colours the message by status and rebuilds the history. The field is a
 * subclass that notes the frame in which typing ended, so `IsTyping` stays true for the rest of
 * that frame.
 */
#include "ui/settings/RedeemForm.h"

#include "engine/scene/Time.h"
#include "persistence/SkinProgressionRuntime.h"
#include "ui/settings/SettingsPage.h"
#include "ui/settings/SettingsWidgets.h"

#include <fmt/format.h>

namespace Tarnwick::UI {

namespace {

using Core::Redemption::RedeemResult;
using Core::Redemption::RedeemStatus;

// Height of the row on the page and size of the text inside it, kept together since both change
// with the layout.
struct TextRow {
    float Height;
    float FontSize;
};

struct FormMetrics {
    TextRow Intro;
    TextRow Input;
    TextRow Status;
    TextRow History;
    float FieldHeight;
    float ButtonHeight;
};

constexpr FormMetrics DesktopForm{.Intro = {56, 15},
                                  .Input = {68, 18},
                                  .Status = {48, 16},
                                  .History = {108, 15},
                                  .FieldHeight = 50,
                                  .ButtonHeight = 48};
constexpr FormMetrics MobileForm{.Intro = {64, 16.5f},
                                 .Input = {76, 20},
                                 .Status = {54, 17.5f},
                                 .History = {120, 16},
                                 .FieldHeight = 56,
                                 .ButtonHeight = 54};

// Applies to what is typed into the field. `TypeAndSubmit` hands its own argument on, not the
// field's text.
constexpr std::size_t MaxCodeLength = 48;
constexpr Color FailureColor{0.92f, 0.42f, 0.46f, 1.0f};
constexpr UiSound RedeemedSound{.Volume = 0.85f, .Cue = "sfx_level_up"};

constexpr std::string_view Introduction =
    "Enter a special reward code below to permanently unlock skins and future rewards.\n"
    "Codes are case-insensitive and redeemed rewards are saved automatically.";

const FormMetrics& MetricsOf(const UiFactory& ui) {
    return ui.IsMobileLayout() ? MobileForm : DesktopForm;
}

Color ColorOf(RedeemStatus status) {
    // Success and a repeated code have their own colours; every other status, including one added
    // later, shows as a failure.
    switch (status) {
    case RedeemStatus::Success: return UiTheme::LiquidEmerald;
    case RedeemStatus::AlreadyRedeemed: return UiTheme::ChampagneGold;
    default: return FailureColor;
    }
}

// One line for each redeemed id, in stored order, and an empty string when there are none.
// `RefreshHistory` relies on that empty result to choose its placeholder.
std::string DescribeRedeemed(const Persistence::SkinProgressionRuntime& progression) {
    std::string lines;
    for (const std::string& id : progression.Data().RedeemedCodeIds) {
        // An id that the backend does not find is still listed, by the id itself, so a redeemed
        // reward does not drop out of the history.
        const auto code = progression.CodeBackend().TryFindCode(id);
        // The break goes before each line but the first, so the text has no empty line at its end.
        lines += lines.empty() ? "" : "\n";
        lines += code ? fmt::format("•  {}   ({})", code->RewardDisplayName, code->DisplayCode)
                      : fmt::format("•  Redeemed Code: {}", id);
    }
    return lines;
}

} // namespace

/// A text field that remembers the frame in which Escape ended the typing.
class RedeemForm::CodeField : public UiTextField {
public:
    CodeField(const UiSeat& seat, const Engine::Time& time) : UiTextField(seat), _time(time) {}

    // False until typing has ended once, as an empty optional equals no frame number.
    bool EscapedThisFrame() const { return _escapedFrame == _time.FrameCount(); }

    void OnTyping(Engine::Input& input) override {
        UiTextField::OnTyping(input);
        // The base class handles the input first, so typing that is over by now ended during this
        // very call. The key is not looked at here.
        if (!IsTyping()) {
            _escapedFrame = _time.FrameCount();
        }
    }

private:
    const Engine::Time& _time;
    std::optional<std::int64_t> _escapedFrame;
};

RedeemForm::RedeemForm(SettingsPage& page, UiFactory& ui, const Engine::Time& time,
                       Persistence::SkinProgressionRuntime& progression)
    : _ui(ui), _progression(progression) {
    // Chosen once from the layout, so the sizes stay as they were when the form was built.
    const FormMetrics& metrics = MetricsOf(ui);
    page.AddRow(SectionRow{"REWARD CODE REDEMPTION"});
    ui.CreateText(page.AddShell("RedeemIntroRow", metrics.Intro.Height), "IntroTxt", Place::Fill({6, 2}, {-6, -2}),
                  Introduction, metrics.Intro.FontSize, UiTheme::ParchmentMuted, TextAlign::TopLeft)
        .SetLineSpacing(4);
    // Creates `_field`, which `IsTyping`, `Submit` and `TypeAndSubmit` use without a null check.
    AddInputRow(page, time);
    _status = &ui.CreateText(page.AddShell("RedeemStatusRow", metrics.Status.Height), "StatusTxt",
                             Place::Fill({6, 2}, {-6, -2}), "", metrics.Status.FontSize, UiTheme::ChampagneGold,
                             TextAlign::Left, TextStyle::Bold)
                   .SetMarkup(false);

    page.AddRow(SectionRow{"REDEEMED REWARDS"});
    // Left empty here; `Reset` or a submit fills it.
    _history = &ui.CreateText(page.AddShell("RedeemHistoryRow", metrics.History.Height), "HistoryTxt",
                              Place::Fill({6, 4}, {-6, -4}), "", metrics.History.FontSize, UiTheme::ParchmentMuted,
                              TextAlign::TopLeft)
                    .SetLineSpacing(5)
                    .SetMarkup(false);
}

void RedeemForm::AddInputRow(SettingsPage& page, const Engine::Time& time) {
    const FormMetrics& metrics = MetricsOf(_ui);
    // The field is anchored to the middle of its row, so a height of 50 becomes offsets of -25 and
    // 25 around that line.
    const float halfHeight = metrics.FieldHeight / 2;
    // `_field` is read when the callback runs and not now, so the lambda can be made before the
    // field exists. The field and the button share it.
    const auto submit = [this] { Submit(_field->GetText()); };

    UiNode& row = page.AddRuledShell("RedeemInputRow", metrics.Input.Height);
    _field = &row.Add<CodeField>("RedeemCodeInput",
                                 Place::Zone({0, 0.5f}, {0.7f, 0.5f}, {6, -halfHeight}, {-12, halfHeight}), time);
    PillLook(_ui).ApplyTo(*_field);
    UiNode& area = _field->Add("TextArea", Place::Fill({18, 6}, {-18, -6}));
    UiText& placeholder =
        _ui.CreateText(area, "Placeholder", Place::Fill(), "Enter reward code...", metrics.Input.FontSize,
                       UiTheme::ParchmentMuted.WithAlpha(0.62f), TextAlign::Left)
            .SetItalic(true)
            .SetWrap(false);
    UiText& text = _ui.CreateText(area, "Text", Place::Fill(), "", metrics.Input.FontSize, UiTheme::ParchmentIvory,
                                  TextAlign::Left, TextStyle::Bold)
                       .SetSpacing(1.4f);
    // The field is given its text and placeholder only now, because both are children of the area
    // inside it.
    _field->SetParts(text, placeholder, UiTheme::BronzeBright, UiTheme::BronzeMid.WithAlpha(0.35f));
    _field->SetCharacterLimit(MaxCodeLength);
    _field->SetOnSubmit(submit);

    row.Add<ChamferedActionButton>("RedeemSubmitBtn", MiddleBand(0.72f, 0.99f, metrics.ButtonHeight), _ui, "REDEEM",
                                   ActionStyle::Gold, submit);
}

// On the frame in which Escape ends the typing the field itself already says no. The second check
// keeps the answer true until the next frame, so a caller that handles the same key press later
// can tell that the field has used it.
bool RedeemForm::IsTyping() const {
    return _field->IsTyping() || _field->EscapedThisFrame();
}

// Clears the last message and rereads the history, but leaves any text in the field.
void RedeemForm::Reset() {
    _status->SetText("");
    RefreshHistory();
}

// Shows the code in the field and then takes the same path as a click, with the result returned to
// the caller.
RedeemResult RedeemForm::TypeAndSubmit(std::string_view code) {
    _field->SetText(code);
    return Submit(code);
}

RedeemResult RedeemForm::Submit(std::string_view code) {
    RedeemResult result = _progression.RedeemCode(code);
    // The message comes with the result, for failures as well, so each attempt replaces the one
    // before.
    _status->SetText(result.Message).SetColor(ColorOf(result.Status));
    if (result.Succeeded()) {
        // Only a success empties the field; after a failure the text stays and can be corrected.
        // `code` is not read again from here on, which matters if it is a view of the field's
        // text.
        _field->SetText("");
        _ui.Sounds().Play(RedeemedSound);
    }
    // Runs after each attempt, whatever its outcome, so the list always follows the stored data.
    RefreshHistory();
    return result;
}

void RedeemForm::RefreshHistory() {
    const std::string lines = DescribeRedeemed(_progression);
    // The same emptiness test picks the text and the colour, so the placeholder is muted and real
    // entries are bright.
    _history->SetText(lines.empty() ? "No reward codes redeemed yet." : lines);
    _history->SetColor(lines.empty() ? UiTheme::ParchmentMuted : UiTheme::ParchmentIvory);
}

} // namespace Tarnwick::UI
