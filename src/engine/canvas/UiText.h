#pragma once

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UiGraphic.h"

namespace Tarnwick::Engine {

/// Distance-field text in a rectangle. The setters chain, and cost nothing when the value is the same.
class UiText : public UiGraphic {
public:
    UiText(const UiSeat& seat, FontFamily fonts, std::string_view text, const TextFormat& format = {},
           Color color = Colors::White)
        : UiGraphic(seat, color), _fonts(std::move(fonts)), _text(text), _format(format) {}

    const FontFamily& Fonts() const { return _fonts; }

    /// UTF-8.
    UiText& SetText(std::string_view text);
    const std::string& GetText() const { return _text; }

    /// Has no effect while auto-size is on.
    UiText& SetFontSize(float size) { return Set(_format.Size, size); }
    UiText& SetAutoSize(float min, float max) { return Set(_format.AutoSize, std::optional(AutoSizeRange{min, max})); }
    /// One line that shrinks to fit: auto-size with no wrapping.
    UiText& FitOneLine(float min, float max) { return SetAutoSize(min, max).SetWrap(false); }
    UiText& SetWrap(bool wrap) { return Set(_format.Wrap, wrap); }
    UiText& SetOverflow(TextOverflow overflow) { return Set(_format.Overflow, overflow); }
    UiText& SetAlign(TextAlign align) { return Set(_format.Align, align); }
    UiText& SetBold(bool bold) { return Set(_format.Bold, bold); }
    UiText& SetItalic(bool italic) { return Set(_format.Italic, italic); }
    /// Between characters, in hundredths of an em.
    UiText& SetSpacing(float spacing) { return Set(_format.CharacterSpacing, spacing); }
    UiText& SetLineSpacing(float spacing) { return Set(_format.LineSpacing, spacing); }
    UiText& SetMarkup(bool markup) { return Set(_format.Markup, markup); }
    UiText& SetEffects(const TextEffects& effects) { return Set(_effects, effects); }
    /// The default gradient is none.
    UiText& SetGradient(const TextGradient& gradient) { return Set(_gradient, gradient); }

    const TextFormat& Format() const { return _format; }
    const TextEffects& Effects() const { return _effects; }
    const TextGradient& Gradient() const { return _gradient; }
    /// The text as it is set now, in local space.
    const TextLayout& Layout();

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

    template <typename T>
    UiText& Set(T& field, const T& value) {
        SetMeshInput(field, value);
        return *this;
    }

    FontFamily _fonts;
    std::string _text;
    TextFormat _format;
    TextEffects _effects;
    TextGradient _gradient;
    TextLayout _layout;
};

} // namespace Tarnwick::Engine
