/*
 * Reports a sprite's pixel size and whether its margins are more than negligible; without a
 * picture it has neither.
 */
#include "engine/canvas/Sprite.h"

#include "engine/render/Texture.h"

namespace Tarnwick::Engine {

bool Sprite::HasBorder() const {
    return Picture && LengthSquared(Vec4(Border.Left, Border.Bottom, Border.Right, Border.Top)) > 0.01f;
}

Vec2 Sprite::PixelSize() const {
    return Picture ? Vec2(Picture->Width(), Picture->Height()) : Vec2(0.0f);
}

} // namespace Tarnwick::Engine
