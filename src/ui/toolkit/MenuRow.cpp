/*
 * Builds a clickable row and hands its glow, icon, label and underline to one highlight component.
 * Members initialise in declaration order, so `_highlight` has to stay declared last: it is given
 * references to the other three, and the underline is created under the label.
 */
#include "ui/toolkit/MenuRow.h"

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

// Missing art is replaced here through `Or`: a flat bronze fill for the glow, a bronze circle for
// the icon.
MenuRow::MenuRow(const UiSeat& seat, UiFactory& ui, const Sprite& icon, std::string_view label, float fontSize,
                 OnClick onClick)
    : UiButton(seat, Colors::Clear),
      _glow(CreateImage(*this, "HoverGlow", Place::Fill(),
                        Stretched(ui[Art::ButtonMenuRowHover]).Or(Flat(UiTheme::BronzeMid)))),
      _icon(CreateImage(*this, "Icon", Place::At({0, 0.5f}, {36, 0}, {28, 28}),
                        Icon(icon).Or(ui.Circle(UiTheme::BronzeMid)))),
      _label(ui.CreateText(*this, "Label", Place::Fill({70, 0}, {-18, 0}), label, fontSize, UiTheme::ParchmentMuted,
                           TextAlign::Left, TextStyle::Bold)),
      _highlight(Attach<UiLuxuryRowHighlight>(
          ui.Sounds(), RowHighlightParts{
                           .HoverBg = _glow,
                           .Icon = _icon,
                           .Label = _label,
                           .Underline = _label.Add<UiImage>(
                               "HoverUnderline", Place::Zone({0, 0.15f}, {0.62f, 0.15f}, {0, -0.8f}, {0, 0.8f})),
                       })) {
    _label.SetSpacing(3.5f).SetWrap(false);
    ui.WireButton(*this, {.Click = {0.7f, 0.05f}, .Tints = std::nullopt}, std::move(onClick));
}

} // namespace Tarnwick::UI
