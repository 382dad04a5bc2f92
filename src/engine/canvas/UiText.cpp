/*
 * Rebuilds the text's layout together with its mesh, and only when needed.
 */
#include "engine/canvas/UiText.h"

namespace Tarnwick::Engine {

UiText& UiText::SetText(std::string_view text) {
    if (_text != text) {
        _text = text;
        InvalidateMesh();
    }
    return *this;
}

const TextLayout& UiText::Layout() {
    // Called for its side effect: a stale mesh is rebuilt, which refills _layout.
    Mesh();
    return _layout;
}

void UiText::BuildMesh(UiMesh& mesh, const Rect& rect) {
    _layout.Set(_text, _fonts, _format, rect);
    _layout.AddToMesh(mesh, _effects, _gradient);
}

} // namespace Tarnwick::Engine
