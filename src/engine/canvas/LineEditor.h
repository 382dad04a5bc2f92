#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

/// One line of text being edited: the characters, the caret and the selection. Positions count characters.
class LineEditor {
public:
    std::string Text() const;
    std::string SelectedText() const;
    std::size_t Length() const { return _characters.size(); }
    std::size_t Caret() const { return _caret; }
    std::size_t SelectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t SelectionEnd() const { return std::max(_caret, _anchor); }

    void SetLimit(std::size_t limit) { _limit = limit; }
    void SelectAll();
    void MoveCaret(std::size_t position, bool extendSelection);
    /// One character left (-1) or right (+1); without `extendSelection`, a selection collapses to that end instead.
    void StepCaret(int step, bool extendSelection);
    /// Replaces the selection. Control characters, and whatever would pass the limit, are dropped.
    void Insert(std::string_view text);
    /// Removes the selection, or else the character before (-1) or after (+1) the caret.
    void Erase(int step);

private:
    std::u32string _characters;
    std::size_t _limit = std::u32string::npos;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
};

} // namespace Tarnwick::Engine
