/*
 * Edits a line as UTF-32 characters, converting from and to UTF-8 only at its edges. The selection
 * lies between caret and anchor, in either order, and is empty when they are equal.
 */
#include "engine/canvas/LineEditor.h"

#include "base/Utf8.h"

namespace Tarnwick::Engine {

std::string LineEditor::Text() const {
    return Utf8::Encode(_characters);
}

std::string LineEditor::SelectedText() const {
    return Utf8::Encode(_characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void LineEditor::SelectAll() {
    _anchor = 0;
    _caret = Length();
}

void LineEditor::MoveCaret(std::size_t position, bool extendSelection) {
    _caret = std::min(position, Length());
    _anchor = extendSelection ? _anchor : _caret;
}

void LineEditor::StepCaret(int step, bool extendSelection) {
    if (_caret != _anchor && !extendSelection) {
        MoveCaret(step < 0 ? SelectionBegin() : SelectionEnd(), false);
    } else if (step > 0 || _caret > 0) {
        // A step left from 0 never gets here: the unsigned position would wrap round and be
        // clamped to the end.
        MoveCaret(step < 0 ? _caret - 1 : _caret + 1, extendSelection);
    }
}

void LineEditor::Insert(std::string_view text) {
    _characters.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    // Erasing left both ends where they were, so the smaller one is still the place to type.
    MoveCaret(SelectionBegin(), false);
    while (!text.empty() && Length() < _limit) {
        const char32_t character = Utf8::PopFront(text);
        // Drops 0x00 to 0x1F and 0x7F to 0x9F.
        if (character >= U' ' && (character < 0x7F || character >= 0xA0)) {
            _characters.insert(_caret, 1, character);
            StepCaret(1, false);
        }
    }
}

void LineEditor::Erase(int step) {
    if (_caret == _anchor) {
        // Selects the neighbour for `Insert` to remove; at the end of the line nothing gets
        // selected or removed.
        StepCaret(step, true);
    }
    Insert("");
}

} // namespace Tarnwick::Engine
