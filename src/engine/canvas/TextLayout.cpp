/*
 * Turns a marked-up string into glyphs placed in a box, and those into mesh quads. Set runs the
 * stages in a fixed order: read the characters, shape them, choose a size while breaking lines,
 * cut what overflows, place what is left. Shaping and breaking work in ems, so another size needs
 * only new line breaks; placing scales the result to box units. The stages share the member
 * vectors: lines are index ranges into the shaped characters, so shortening that vector means
 * rebuilding the lines that reach past the cut.
 */
#include "engine/canvas/TextLayout.h"

#include "engine/canvas/UiMesh.h"

#include <algorithm>
#include <limits>

namespace Tarnwick::Engine {

namespace {

// As a line width it leaves newlines as the only breaks; as a starting corner it gives way to the
// first glyph measured.
constexpr float Unbounded = std::numeric_limits<float>::max();
/// Rounding must not push out a text that fits exactly.
constexpr float FitTolerance = 0.001f;
constexpr float AutoSizePrecision = 0.05f;
constexpr float ItalicSlant = 0.2f;
constexpr char32_t Ellipsis = 0x2026;

/// The point of the box that the text is aligned to, as fractions.
Vec2 AnchorOf(TextAlign align) {
    switch (align) {
    case TextAlign::TopLeft: return {0.0f, 1.0f};
    case TextAlign::Top: return {0.5f, 1.0f};
    case TextAlign::TopRight: return {1.0f, 1.0f};
    case TextAlign::Left:
    case TextAlign::MidlineLeft: return {0.0f, 0.5f};
    case TextAlign::Center:
    case TextAlign::CenterGlyphs: return {0.5f, 0.5f};
    case TextAlign::Right: return {1.0f, 0.5f};
    case TextAlign::BottomLeft: return {0.0f, 0.0f};
    case TextAlign::Bottom: return {0.5f, 0.0f};
    case TextAlign::BottomRight: return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

bool HasInk(const PlacedGlyph& glyph) {
    return glyph.Shape->Bounds.Size().x > 0.0f;
}

/// One pass over the letters. Lengths are in ems.
struct TextLayer {
    TextGradient Paint;
    Vec2 Offset{0.0f};
    // In ems. QuadOf holds the edge at 0.02 or more, so growth ends at 0.96 of the font's spread.
    float Dilate = 0.0f;
    float Softness = 0.0f;
    bool IsFace = false;
};

UiQuad QuadOf(const PlacedGlyph& glyph, const TextLayer& layer, float size, float slant) {
    const FontMetrics& metrics = glyph.Face->Metrics();
    // Field units per em. With a spread of 0.1 em this is 5, so a dilation of 0.05 em moves the
    // edge from 0.5 to 0.25.
    const float perEm = 0.5f / metrics.Spread;
    const bool tagged = layer.IsFace && glyph.Tint;
    const Rect& bounds = glyph.Shape->Bounds;

    // The gradient spans the ink, and the quad is larger than that by the spread.
    const float overshoot =
        metrics.Spread / std::max(bounds.Size().y - 2.0f * metrics.Spread, metrics.CapHeight * 0.5f);
    // Extrapolates, so that the exact gradient colours fall on the edges of the ink. With a spread
    // of 0.1 and a quad 0.9 high, the ink is 0.7 high and each end goes a seventh of the
    // difference further.
    const Color beyond = (layer.Paint.Top - layer.Paint.Bottom) * overshoot;
    const Color tint = tagged ? *glyph.Tint : Colors::White;
    UiQuad quad{
        .Corners = CornersOf(bounds),
        .Uvs = CornersOf(glyph.Shape->Uv),
        .Top = (layer.Paint.Top + beyond) * tint,
        .Bottom = (layer.Paint.Bottom - beyond) * tint,
        .Picture = glyph.Face->Atlas().get(),
        .Field = {.Edge = std::max(0.5f - layer.Dilate * perEm, 0.02f),
                  .Softness = layer.Softness * perEm,
                  .Slope = perEm / size},
        .KeepsColor = tagged || !layer.IsFace,
    };
    // The slant grows with the height above the baseline and is worked out before the offset, so
    // an underlay leans exactly like its face.
    for (Vec2& corner : quad.Corners) {
        corner = glyph.Pen + (corner + Vec2(corner.y * slant, 0.0f) + layer.Offset) * size;
    }
    return quad;
}

} // namespace

void TextLayout::Set(std::string_view text, const FontFamily& fonts, const TextFormat& format, const Rect& box) {
    _format = format;
    _fontSize = format.Size;
    _lines.clear();
    _placed.clear();
    const Font* face = fonts.Face(format.Bold);
    // Later steps divide by the size, and auto-size may go down to its minimum, so that is the one
    // that must be positive. Returning here leaves no lines and no glyphs.
    if (face == nullptr || (format.AutoSize ? format.AutoSize->Min : format.Size) <= 0.0f) {
        return;
    }
    _metrics = face->Metrics();

    ReadStyledText(text, format.Markup, _characters);
    Shape(fonts);
    ChooseSize(box.Size());
    if (format.Overflow != TextOverflow::Overflow) {
        CutOverflow(glm::max(box.Size(), Vec2(0.0f)) / _fontSize + FitTolerance);
    }
    PlaceGlyphs(box);
}

void TextLayout::Shape(const FontFamily& fonts) {
    _shaped.clear();
    for (const StyledCharacter& character : _characters) {
        const Font* face = fonts.Face(_format.Bold || character.Bold);
        float gap = _format.CharacterSpacing * 0.01f;
        // Kerning is looked up within one face, so a change to or from bold gets the plain
        // spacing.
        if (!_shaped.empty() && _shaped.back().Item.Face == face) {
            gap += face->Kerning(_shaped.back().Item.CodePoint, character.CodePoint);
        }
        _shaped.push_back(
            {{character.CodePoint, face, &face->GlyphOf(character.CodePoint), Vec2(0.0f), character.Tint}, gap});
    }
}

// A gap lies between two glyphs of the same line, so the first on a line goes without. It can't be
// folded into the advance, because each new break changes which glyph is first.
float TextLayout::AdvanceAt(std::size_t index, std::size_t lineBegin) const {
    return (index > lineBegin ? _shaped[index].Gap : 0.0f) + _shaped[index].Item.Shape->Advance;
}

// Breaks greedily after the last space or hyphen. With letters of 1 em and a limit of 4, "ab cd"
// overflows at "d"; wordStart is 3, so the line takes "ab " and the scan resumes at "c", measuring
// that word afresh.
bool TextLayout::BreakLines(float maxWidth) {
    _lines.clear();
    bool wordsAreWhole = true;
    std::size_t begin = 0;
    std::size_t wordStart = 0;
    float width = 0.0f;
    for (std::size_t i = 0; i < _shaped.size();) {
        const char32_t codePoint = _shaped[i].Item.CodePoint;
        width += AdvanceAt(i, begin);
        // Spaces may hang over the edge, and a line always takes at least one character.
        const bool overflows = width > maxWidth && codePoint != U' ' && i > begin;
        if (codePoint != U'\n' && !overflows) {
            ++i;
            wordStart = codePoint == U' ' || codePoint == U'-' ? i : wordStart;
            continue;
        }
        if (codePoint == U'\n') {
            // The newline falls between the two ranges, which is why it never gets a placed glyph.
            AddLine(begin, i++);
        } else {
            // A word that starts its line has no earlier break to go back to, so it is split
            // before the character that overflows.
            wordsAreWhole = wordsAreWhole && wordStart > begin;
            i = wordStart > begin ? wordStart : i;
            AddLine(begin, i);
        }
        begin = i;
        wordStart = i;
        width = 0.0f;
    }
    // Also runs for an empty text or after a final newline, adding an empty line that still counts
    // towards the height.
    AddLine(begin, _shaped.size());
    return wordsAreWhole;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    Line line{begin, end};
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        width += AdvanceAt(i, begin);
        // Trailing spaces stay in the range but not in the width, so they neither widen the text
        // nor shift a right-aligned line.
        line.Width = _shaped[i].Item.CodePoint == U' ' ? line.Width : width;
    }
    _lines.push_back(line);
}

float TextLayout::LineStep() const {
    return _metrics.LineHeight + _format.LineSpacing * 0.01f;
}

Vec2 TextLayout::ExtentInEms() const {
    if (_lines.empty()) {
        return Vec2(0.0f);
    }
    // The first line takes ascent plus descent and each further one a step: 0.9 + 0.2 + 2 × 1.2 =
    // 3.5 for three lines.
    return {std::ranges::max(_lines, {}, &Line::Width).Width,
            _metrics.Ascent + _metrics.Descent + LineStep() * static_cast<float>(_lines.size() - 1)};
}

// Leaves the size and the lines set for this attempt even when it returns false.
bool TextLayout::TrySize(float size, Vec2 room) {
    _fontSize = size;
    const Vec2 ems = room / size + FitTolerance;
    const bool wordsAreWhole = BreakLines(_format.Wrap ? ems.x : Unbounded);
    const Vec2 extent = ExtentInEms();
    return wordsAreWhole && extent.x <= ems.x && extent.y <= ems.y;
}

void TextLayout::ChooseSize(Vec2 room) {
    auto [fits, tooLarge] = _format.AutoSize.value_or(AutoSizeRange{_format.Size, _format.Size});
    tooLarge = std::max(fits, tooLarge);
    // Without auto-size both ends are equal, and the one attempt stands whether it fits or not.
    if (TrySize(tooLarge, room) || fits == tooLarge) {
        return;
    }
    // Halves the range until it is narrow enough: 10 to 20 takes eight rounds. The lower end is
    // assumed to fit and is not tested.
    while (tooLarge - fits > AutoSizePrecision) {
        const float middle = (fits + tooLarge) * 0.5f;
        (TrySize(middle, room) ? fits : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the lines are broken again for the one
    // chosen.
    TrySize(fits, room);
}

void TextLayout::CutOverflow(Vec2 room) {
    // The first line stays even in a box too low for it: some text is better than none.
    bool cut = false;
    while (_lines.size() > 1 && ExtentInEms().y > room.y) {
        _lines.pop_back();
        cut = true;
    }
    for (Line& line : _lines) {
        if (line.Width <= room.x) {
            continue;
        }
        const std::size_t end = line.End;
        // Starts the line over from nothing and takes characters while they fit. Spaces count
        // here, and a very narrow box leaves the line empty.
        for (line = {line.Begin, line.Begin};
             line.End < end && line.Width + AdvanceAt(line.End, line.Begin) <= room.x;) {
            line.Width += AdvanceAt(line.End++, line.Begin);
        }
        // A shortened upper line gets no ellipsis; only losing the end of the last line, or whole
        // lines, calls for one.
        cut = cut || &line == &_lines.back();
    }
    if (cut && _format.Overflow == TextOverflow::Ellipsis) {
        EndWithEllipsis(room.x);
    }
}

void TextLayout::EndWithEllipsis(float maxWidth) {
    const std::size_t begin = _lines.back().Begin;
    std::size_t end = _lines.back().End;
    // A copy, since the resize below may remove the original. It lends the ellipsis its face and
    // tint.
    Shaped dots = _shaped[end > begin ? end - 1 : begin];
    dots.Item.CodePoint = Ellipsis;
    dots.Item.Shape = &dots.Item.Face->GlyphOf(Ellipsis);
    dots.Gap = 0.0f;

    // Gives up one character a round until the ellipsis fits and doesn't follow a space. With 1 em
    // each and room for 4, "ab c" ends as "ab…". An ellipsis alone stays even if too wide.
    for (;; --end) {
        _shaped.resize(end);
        _shaped.push_back(dots);
        _lines.pop_back();
        AddLine(begin, end + 1);
        if (end == begin || (_lines.back().Width <= maxWidth && _shaped[end - 1].Item.CodePoint != U' ')) {
            return;
        }
    }
}

void TextLayout::PlaceGlyphs(const Rect& box) {
    const Vec2 anchor = AnchorOf(_format.Align);
    // The y axis points up. With 100 units of box, 40 of text and a centred anchor, the top lies
    // 30 below the box's.
    const float top = box.Max.y - (box.Size().y - Extent().y) * (1.0f - anchor.y);
    float baseline = top - _metrics.Ascent * _fontSize;
    for (const Line& line : _lines) {
        float pen = box.Min.x + (box.Size().x - line.Width * _fontSize) * anchor.x;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            pen += AdvanceAt(i, line.Begin) * _fontSize;
            PlacedGlyph& glyph = _placed.emplace_back(_shaped[i].Item);
            // The pen has already passed this glyph; taking its advance back off leaves the gap in
            // front of it.
            glyph.Pen = {pen - glyph.Shape->Advance * _fontSize, baseline};
        }
        baseline -= LineStep() * _fontSize;
    }
    if (_format.Align == TextAlign::MidlineLeft || _format.Align == TextAlign::CenterGlyphs) {
        CenterInk(box, _format.Align == TextAlign::CenterGlyphs);
    }
}

// Moves the whole block by what is drawn rather than by font metrics. The lines keep their places
// relative to each other.
void TextLayout::CenterInk(const Rect& box, bool horizontally) {
    Rect ink{Vec2(Unbounded), Vec2(-Unbounded)};
    for (const PlacedGlyph& glyph : _placed) {
        if (HasInk(glyph)) {
            ink.Min = glm::min(ink.Min, glyph.Pen + glyph.Shape->Bounds.Min * _fontSize);
            ink.Max = glm::max(ink.Max, glyph.Pen + glyph.Shape->Bounds.Max * _fontSize);
        }
    }
    const Vec2 shift = box.Center() - ink.Center();
    for (PlacedGlyph& glyph : _placed) {
        glyph.Pen += Vec2(horizontally ? shift.x : 0.0f, shift.y);
    }
}

void TextLayout::AddToMesh(UiMesh& mesh, const TextEffects& effects, const TextGradient& gradient) const {
    const std::array layers{
        TextLayer{.Paint = {effects.UnderlayColor, effects.UnderlayColor},
                  .Offset = effects.UnderlayOffset,
                  .Dilate = effects.UnderlayDilate,
                  .Softness = effects.UnderlaySoftness},
        TextLayer{.Paint = {effects.OutlineColor, effects.OutlineColor}, .Dilate = effects.OutlineWidth},
        TextLayer{.Paint = gradient, .IsFace = true},
    };
    for (const TextLayer& layer : layers) {
        // The face is added even when transparent, since a tag's tint is applied later, for each
        // glyph.
        if (!layer.IsFace && layer.Paint.Top.A <= 0.0f) {
            continue;
        }
        for (const PlacedGlyph& glyph : _placed) {
            if (HasInk(glyph)) {
                mesh.Add(QuadOf(glyph, layer, _fontSize, _format.Italic ? ItalicSlant : 0.0f));
            }
        }
    }
}

} // namespace Tarnwick::Engine
