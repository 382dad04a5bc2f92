#pragma once

#include "base/Callback.h"
#include "engine/canvas/LineEditor.h"
#include "engine/canvas/UiControl.h"

namespace Tarnwick::Engine {

class UiText;

/// A one-line text box. Typing starts when it gains the focus; Enter submits, and Escape stops typing and is used up.
class UiTextField : public UiControl {
public:
    using UiControl::UiControl;

    /// Both are children of one node inside the field, which becomes the clipped window on the text. `placeholder`
    /// shows while the field is empty. Call it once.
    void SetParts(UiText& text, UiGraphic& placeholder, Color caretColor, Color selectionColor);
    void SetCharacterLimit(std::size_t limit) { _editor.SetLimit(limit); }
    void SetOnSubmit(Callback<void()> onSubmit) { _onSubmit = std::move(onSubmit); }

    void SetText(std::string_view text);
    std::string GetText() const { return _editor.Text(); }

    bool IsTyping() const override { return _typing; }
    void OnTyping(Input& input) override;
    void OnSelect() override { _typing = true; }
    void OnDeselect() override { _typing = false; }
    void OnSubmit() override;
    bool OnNavigate(NavDirection direction) override;
    bool OnPointerDown(const PointerEvent& event) override;
    bool OnDragBegin(const PointerEvent&) override { return _typing; }
    void OnPointerDrag(const PointerEvent& event) override;
    void Update(const UiTime& time) override;

private:
    void ReadShortcuts(const Input& input);
    void ReadEditingKeys(const Input& input);
    void ShowText();
    void ShowCaret();
    /// Where the caret stands before that character, from the left edge of the text.
    float CaretX(std::size_t position) const;
    std::size_t PositionAt(Vec2 pixel) const;

    LineEditor _editor;
    UiText* _text = nullptr;
    UiGraphic* _placeholder = nullptr;
    UiImage* _selection = nullptr;
    UiImage* _caret = nullptr;
    Callback<void()> _onSubmit;
    bool _typing = false;
    /// How far the text has slid left to keep the caret in the window.
    float _scroll = 0.0f;
    float _blinkSeconds = 0.0f;
    float _lastCaretX = 0.0f;
};

} // namespace Tarnwick::Engine
