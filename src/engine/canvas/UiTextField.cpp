/*
 * Joins a line editor, which owns the text, caret and selection, to the nodes that display them.
 * Keys and pointers change only the editor; ShowText then copies its text out, and ShowCaret, run
 * on each update, derives the scroll, caret and selection from the laid-out glyphs. Until SetParts
 * is called the editor still works, but nothing is displayed.
 */
#include "engine/canvas/UiTextField.h"

#include "base/Text.h"
#include "engine/canvas/UiSystem.h"
#include "engine/canvas/UiText.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"

namespace Tarnwick::Engine {

namespace {

constexpr float CaretWidth = 2.0f;
constexpr float CaretHeightEms = 1.15f;
constexpr float BlinkPeriodSeconds = 1.06f;

} // namespace

void UiTextField::SetParts(UiText& text, UiGraphic& placeholder, Color caretColor, Color selectionColor) {
    UiNode& window = *text.Parent();
    window.SetClipsChildren(true);
    // CaretX treats a glyph's index as a character position on a single line, so markup and
    // wrapping have to be off.
    _text = &text.SetMarkup(false).SetWrap(false).SetAlign(TextAlign::Left);
    _placeholder = &placeholder;
    _selection = &window.Add<UiImage>("Selection", Place::Fill(), selectionColor);
    // Behind the text, so that the highlight does not cover it; the caret is added last and stays
    // in front.
    _selection->MoveToBack();
    _caret = &window.Add<UiImage>("Caret", Place::Fill(), caretColor);
    ShowText();
    ShowCaret();
}

void UiTextField::SetText(std::string_view text) {
    // Inserting over a full selection replaces the old text.
    _editor.SelectAll();
    _editor.Insert(text);
    ShowText();
}

void UiTextField::OnSubmit() {
    // After Escape, the first submit only resumes typing; the next one calls the handler.
    if (std::exchange(_typing, true)) {
        _onSubmit();
    }
}

bool UiTextField::OnNavigate(NavDirection direction) {
    // The arrow keys are moving the caret; a gamepad has to be able to reach the button beside the field.
    const Input& input = System().GetInput();
    const Key key = direction == NavDirection::Left ? Key::LeftArrow : Key::RightArrow;
    const bool sideways = direction == NavDirection::Left || direction == NavDirection::Right;
    // True keeps the focus here. Held counts as well as pressed, because a held arrow goes on
    // steering after its first frame.
    return _typing && sideways && (input.IsHeld(key) || input.WasPressed(key));
}

void UiTextField::OnTyping(Input& input) {
    if (input.WasPressed(Key::Escape)) {
        input.Consume(Key::Escape);
        _typing = false;
        return;
    }
    // Typed text comes before shortcuts, so a character made with AltGr, which Windows reports
    // along with Ctrl, is inserted rather than read as a command.
    if (!input.TypedText().empty()) {
        _editor.Insert(input.TypedText());
    } else if (std::ranges::any_of(std::array{Key::LeftCtrl, Key::RightCtrl, Key::LeftMeta, Key::RightMeta},
                                   [&](Key key) { return input.IsHeld(key); })) {
        ReadShortcuts(input);
    }
    ReadEditingKeys(input);
    ShowText();
}

void UiTextField::ReadShortcuts(const Input& input) {
    // Shortcuts go by the letter on the key, which on some layouts is not where a US keyboard has it.
    const auto pressed = [&](std::string_view letter) {
        // Relies on the keys from A to Backslash being consecutive in the enum. A label that is
        // not exactly one byte, such as a Cyrillic letter in UTF-8, gives way to KeyName, so the
        // shortcuts still work on such layouts.
        for (auto index = static_cast<int>(Key::A); index <= static_cast<int>(Key::Backslash); ++index) {
            const auto key = static_cast<Key>(index);
            const std::string_view label = input.KeyLabel(key).size() == 1 ? input.KeyLabel(key) : KeyName(key);
            if (input.WasPressed(key) && Text::EqualsIgnoreCase(label, letter)) {
                return true;
            }
        }
        return false;
    };
    Display& display = System().GetDisplay();
    if (pressed("A")) {
        _editor.SelectAll();
    } else if (pressed("V")) {
        _editor.Insert(display.Clipboard());
    } else if ((pressed("C") || pressed("X")) && !_editor.SelectedText().empty()) {
        display.SetClipboard(_editor.SelectedText());
        if (pressed("X")) {
            // Inserting nothing over the selection deletes it.
            _editor.Insert("");
        }
    }
}

void UiTextField::ReadEditingKeys(const Input& input) {
    // With shift held, caret moves extend the selection instead of dropping it.
    const bool shift = input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift);
    if (input.WasPressedOrRepeated(Key::Backspace)) {
        _editor.Erase(-1);
    } else if (input.WasPressedOrRepeated(Key::Delete)) {
        _editor.Erase(1);
    } else if (input.WasPressedOrRepeated(Key::LeftArrow)) {
        _editor.StepCaret(-1, shift);
    } else if (input.WasPressedOrRepeated(Key::RightArrow)) {
        _editor.StepCaret(1, shift);
    } else if (input.WasPressed(Key::Home)) {
        _editor.MoveCaret(0, shift);
    } else if (input.WasPressed(Key::End)) {
        _editor.MoveCaret(_editor.Length(), shift);
    }
}

bool UiTextField::OnPointerDown(const PointerEvent& event) {
    // In a field that already has the focus, a press resumes typing after Escape. Otherwise typing
    // waits for OnSelect.
    _typing = IsFocused();
    _editor.MoveCaret(PositionAt(event.Position), false);
    return UiControl::OnPointerDown(event);
}

void UiTextField::OnPointerDrag(const PointerEvent& event) {
    // The selection grows from where the press put the caret.
    _editor.MoveCaret(PositionAt(event.Position), true);
}

void UiTextField::Update(const UiTime& time) {
    UiControl::Update(time);
    _blinkSeconds = Repeat(_blinkSeconds + time.Delta, BlinkPeriodSeconds);
    ShowCaret();
}

void UiTextField::ShowText() {
    if (_text != nullptr) {
        _text->SetText(_editor.Text());
        // Follows the text and not the focus, so an empty field keeps its placeholder while it is
        // being typed in.
        _placeholder->SetEnabled(_editor.Length() == 0);
    }
}

void UiTextField::ShowCaret() {
    if (_text == nullptr) {
        return;
    }
    const float caretX = CaretX(_editor.Caret());
    // A caret that has moved restarts its blink, so it stays visible while it travels.
    if (std::exchange(_lastCaretX, caretX) != caretX) {
        _blinkSeconds = 0.0f;
    }
    const float room = _text->Size().x - CaretWidth;
    // The inner clamp brings the caret into the window, the outer one leaves no needless gap after
    // the text. With room 98 and the caret at the end of 150 units, the scroll becomes 52; once
    // the text shrinks to 60, the upper limit is 0 and it slides back.
    _scroll = Clamp(Clamp(_scroll, caretX - room, caretX), 0.0f, std::max(0.0f, CaretX(_editor.Length()) - room));
    // Equal offsets on both sides move the text without changing its width, which the room above
    // is measured from.
    _text->SetOffsets({-_scroll, 0.0f}, {-_scroll, 0.0f});

    const float height = _text->Format().Size * CaretHeightEms;
    const float selectionX = CaretX(_editor.SelectionBegin());
    // The caret and selection are children of the window and not of the text, so the scroll is
    // subtracted by hand.
    _caret->SetPlace(Place::Pin({0.0f, 0.5f}, {caretX - _scroll, 0.0f}, {CaretWidth, height}));
    // Lit for the first half of each period, 0.53 of 1.06 seconds.
    _caret->SetEnabled(_typing && _blinkSeconds < BlinkPeriodSeconds * 0.5f);
    _selection->SetPlace(
        Place::Pin({0.0f, 0.5f}, {selectionX - _scroll, 0.0f}, {CaretX(_editor.SelectionEnd()) - selectionX, height}));
    _selection->SetEnabled(_typing);
}

float UiTextField::CaretX(std::size_t position) const {
    const TextLayout& layout = _text->Layout();
    // Nothing stands before position 0, and a position beyond the glyphs must not index them.
    if (position == 0 || position > layout.Glyphs().size()) {
        return 0.0f;
    }
    const PlacedGlyph& before = layout.Glyphs()[position - 1];
    // The right edge of the preceding glyph. The advance scales with the font size: 0.5 at size 20
    // adds 10 units to the pen.
    return before.Pen.x + before.Shape->Advance * layout.FontSize() - _text->LocalRect().Min.x;
}

std::size_t UiTextField::PositionAt(Vec2 pixel) const {
    if (_text == nullptr) {
        return 0;
    }
    const float x = _text->ScreenToLocal(pixel).x - _text->LocalRect().Min.x;
    std::size_t position = 0;
    // Each character is split at its middle. Between edges 10 and 20, a press at 14 lands before
    // it and one at 16 after it. Presses beyond either end give the first or last position.
    while (position < _editor.Length() && x > (CaretX(position) + CaretX(position + 1)) * 0.5f) {
        ++position;
    }
    return position;
}

} // namespace Tarnwick::Engine
