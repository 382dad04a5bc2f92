#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiSystem.h"
#include "engine/render/Texture.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Engine {

inline Sprite BlankSprite(int width, int height, SpriteBorder border = {}) {
    return {std::make_shared<Texture>(TextureSpec{.Width = width, .Height = height}), border};
}

/// A face that is easy to reckon with: a line is 1 em high, and every printable ASCII character and the ellipsis
/// advance alike. The box for a missing glyph advances 0.9, and "AV" is kerned by -0.1.
inline std::shared_ptr<Font> RuledFont(float advance) {
    auto font = std::make_shared<Font>(FontMetrics{.Ascent = 0.8f, .Descent = 0.2f, .LineHeight = 1.0f},
                                       BlankSprite(4, 4).Picture);
    const Rect ink{{0.0f, 0.0f}, {0.4f, 0.8f}};
    for (char32_t character = U'!'; character <= U'~'; ++character) {
        font->AddGlyph(character, {advance, ink});
    }
    font->AddGlyph(U' ', {advance});
    font->AddGlyph(U'…', {advance, ink});
    font->AddGlyph(Font::MissingGlyph, {0.9f, ink});
    font->AddKerning(U'A', U'V', -0.1f);
    return font;
}

inline FontFamily RuledFonts() {
    return {.Regular = RuledFont(0.5f), .Bold = RuledFont(0.6f)};
}

/// One canvas at one unit to the pixel.
class CanvasTest : public testing::Test {
protected:
    static Place Box(float x, float y, float width, float height) {
        return Place::Pin({0, 0}, {x, y}, {width, height});
    }

    /// Its name is added to `Clicks` when it is clicked.
    UiButton& AddButton(UiNode& parent, const std::string& name, const Place& place) {
        auto& button = parent.Add<UiButton>(name, place);
        button.SetOnClick([this, name] { Clicks += name; });
        return button;
    }

    UiNode& AddModal(std::string_view name) {
        UiNode& modal = Root.Add(name);
        modal.SetModal(true);
        return modal;
    }

    std::string Focused() const { return Ui.Focus().Current() != nullptr ? Ui.Focus().Current()->Name() : ""; }

    void MouseTo(Vec2 position) {
        Game.Feed().MoveMouse(position);
        Game.RunFrames();
    }
    void PressAt(Vec2 position) {
        Game.Feed().Press(MouseButton::Left);
        MouseTo(position);
    }
    void ReleaseAt(Vec2 position) {
        Game.Feed().Release(MouseButton::Left);
        MouseTo(position);
    }

    std::string Clicks;
    Testing::TestRuntime Game;
    UiSystem& Ui = Game.GetContext().Ui;
    UiNode& Root = Game.Spawn<Canvas>(10, Vec2(1920, 1080)).Root();
};

} // namespace Tarnwick::Engine
