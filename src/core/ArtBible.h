/*
 * Holds the named colours of the game as compile-time constants, grouped by use: terrain,
 * abilities, warnings and vitals, interface, rarities. There is no state and nothing to set up,
 * and being inline, each name is one object shared by the whole program. Opaque hues are written
 * as hex codes, while the translucent interface fills give four floats, the last being alpha.
 * Several names share one value but stay separate constants, so editing one does not move its
 * twin.
 */
#pragma once

#include "base/Color.h"

/// The game's shared palette, sRGB-encoded with straight alpha.
namespace Tarnwick::Core::ArtBible {

// The moor
inline constexpr Color QuarnGrass = Color::Hex(0x3D7A4E);
inline constexpr Color QuarnStone = Color::Hex(0xC6B694);
inline constexpr Color QuarnRiver = Color::Hex(0x2EA6B8);
inline constexpr Color QuarnShadowBounce = Color::Hex(0x283854);
inline constexpr Color QuarnSunKey = Color::Hex(0xFFF0D4);
inline constexpr Color QuarnSkyTop = Color::Hex(0x2A4D6E);
inline constexpr Color QuarnSkyHorizon = Color::Hex(0x7DA8B5);
inline constexpr Color QuarnGroundAmbient = Color::Hex(0x2A2334);
inline constexpr Color FountainCyan = Color::Hex(0x52E0F8);

// Shadow, Doom and Gloom
inline constexpr Color ShadowPurple = Color::Hex(0x7B3FE4);
inline constexpr Color ShadowDeep = Color::Hex(0x2E1454);
inline constexpr Color DoomCyan = Color::Hex(0x38E8FF);
inline constexpr Color GloomMagenta = Color::Hex(0xE044B8);

// Warnings, pickups and vitals
inline constexpr Color DangerRed = Color::Hex(0xE83B48);
inline constexpr Color TelegraphOrange = Color::Hex(0xF57C36);
inline constexpr Color GoldCoin = Color::Hex(0xF6C945);
inline constexpr Color XpOrb = Color::Hex(0x5CE698);
inline constexpr Color ShieldCyan = Color::Hex(0x7EE8FA);
inline constexpr Color HealthGreen = Color::Hex(0x42D66A);

// Interface
inline constexpr Color UiPanelDark{0.06f, 0.08f, 0.13f, 0.92f};
inline constexpr Color UiPanelMid{0.11f, 0.14f, 0.22f, 0.95f};
// With straight alpha the colour is not premultiplied: at 0.72, 28 percent of what lies behind
// still shows through.
inline constexpr Color UiScrim{0.04f, 0.05f, 0.10f, 0.72f};
inline constexpr Color UiGoldTrim = Color::Hex(0xC89B3C);
inline constexpr Color UiTextLight = Color::Hex(0xF0E6D2);
inline constexpr Color UiTextMuted = Color::Hex(0xA09B8C);
inline constexpr Color BronzeBright = Color::Hex(0xF0CE7A);
// Equal to UiGoldTrim; change both if trim and bronze are to keep matching.
inline constexpr Color BronzeMid = Color::Hex(0xC89B3C);
inline constexpr Color BronzeDark = Color::Hex(0x7A5820);
inline constexpr Color BronzeDeep = Color::Hex(0x3E2B0E);
// The same value as BronzeDark, not the darkest bronze, which is BronzeDeep.
inline constexpr Color BronzeShadow = Color::Hex(0x7A5820);
inline constexpr Color ZarnPlumDark = Color::Hex(0x170B24);
inline constexpr Color ZarnPlumMid = Color::Hex(0x2B1440);
inline constexpr Color ZarnPlumAccent = Color::Hex(0x5A2D82);
// Equal to ZarnPlumAccent, so the two cannot be told apart on screen.
inline constexpr Color ZarnPlumGlow = Color::Hex(0x5A2D82);
inline constexpr Color ParchmentIvory = Color::Hex(0xF3E7CC);

// Augment rarities
inline constexpr Color RarityCommon = Color::Hex(0x8FA8BE);
inline constexpr Color RarityRare = Color::Hex(0x3E9CF5);
inline constexpr Color RarityEpic = Color::Hex(0xB852F5);

} // namespace Tarnwick::Core::ArtBible
