#pragma once

#include "base/Text.h"
#include "engine/canvas/Font.h"
#include "ui/toolkit/CanvasTypes.h"
#include "ui/toolkit/UiArt.h"

#include <initializer_list>

namespace Tarnwick::Core {
enum class AugmentArchetype;
enum class AugmentRarity;
} // namespace Tarnwick::Core

namespace Tarnwick::Engine {
class AssetStore;
}

namespace Tarnwick::UI {

enum class TextStyle {
    /// The regular serif.
    Normal,
    /// The bold serif, slightly spaced.
    Bold,
    /// Bold and widely spaced, in a bronze gradient that takes the place of the text's colour.
    GoldHeader,
};

/// The look of every screen: the palette, the fonts and the pictures. All art is optional. What is missing comes back
/// empty, and is looked for only once; asking again is a lookup, cheap enough for every frame.
class UiTheme {
public:
    static constexpr Color BronzeBright{0.941f, 0.808f, 0.478f, 1.0f};
    static constexpr Color BronzeMid{0.784f, 0.608f, 0.235f, 1.0f};
    static constexpr Color BronzeDark{0.478f, 0.345f, 0.125f, 1.0f};
    static constexpr Color BronzeDeep{0.243f, 0.169f, 0.055f, 1.0f};
    static constexpr Color ZarnPlumDark{0.09f, 0.043f, 0.141f, 0.96f};
    static constexpr Color ZarnPlumMid{0.169f, 0.078f, 0.251f, 0.96f};
    static constexpr Color ZarnPlumAccent{0.353f, 0.176f, 0.51f, 1.0f};
    static constexpr Color ObsidianInlay{0.055f, 0.032f, 0.088f, 0.94f};
    static constexpr Color ObsidianScrim{0.031f, 0.018f, 0.055f, 0.78f};
    static constexpr Color ArchColumnObsidian{0.09f, 0.078f, 0.114f, 1.0f};
    static constexpr Color ParchmentIvory{0.953f, 0.906f, 0.8f, 1.0f};
    static constexpr Color ParchmentMuted{0.718f, 0.663f, 0.569f, 1.0f};
    static constexpr Color FocusGlow{0.898f, 0.796f, 0.569f, 0.95f};
    static constexpr Color ChampagneGold{0.898f, 0.796f, 0.569f, 1.0f};
    static constexpr Color WarmCream{0.925f, 0.871f, 0.757f, 1.0f};
    static constexpr Color ArcaneDoomViolet{0.56f, 0.34f, 0.92f, 1.0f};
    static constexpr Color ArcaneXpBlue{0.3f, 0.48f, 0.92f, 1.0f};
    static constexpr Color CrimsonPlum{0.62f, 0.12f, 0.22f, 1.0f};
    static constexpr Color LiquidEmerald{0.24f, 0.82f, 0.42f, 1.0f};
    static constexpr Color BossCrimson{0.84f, 0.17f, 0.36f, 1.0f};

    explicit UiTheme(Engine::AssetStore& assets);

    /// `theme[Art::IconHudCoin]`.
    const Sprite& operator[](const ArtPath& art);
    /// The first that exists. Those after it are not looked for.
    const Sprite& FirstOf(std::initializer_list<ArtPath> choices);
    const Sprite& LoadSprite(std::string_view resourcePath);
    /// The picture with another border, each side of which is kept short of its middle.
    const Sprite& LoadSlicedSprite(std::string_view resourcePath, SpriteBorder border);
    /// A white disc with a soft edge. Never empty.
    const Sprite& CircleSprite() const { return _circle; }

    /// Slots 0 to 3 are the spells, 4 the dash and 5 the potion.
    const Sprite& GetSpellIcon(int slot);
    const Sprite& GetItemIcon(std::string_view itemId);
    const Sprite& GetAugmentEmblem(Core::AugmentArchetype archetype, Core::AugmentRarity rarity);

    const Engine::FontFamily& Serif() const { return _serif; }
    /// Sets a text's weight, spacing, gradient, outline and shadow.
    static UiText& ApplyEngravedSerifStyle(UiText& text, TextStyle style);

    /// Either may be null, which a graphic takes as the plain material. They are shared: change a clone.
    std::shared_ptr<Engine::Material> SheenMaterial() const;
    std::shared_ptr<Engine::Material> MinimapFogMaterial() const;

private:
    Engine::AssetStore& _assets;
    Engine::FontFamily _serif;
    Sprite _circle;
    Sprite _none;
    Text::Map<Sprite> _sprites;
    Text::Map<Sprite> _slicedSprites;
    /// By item id, so that the HUD can ask every frame without building a path.
    Text::Map<Sprite> _itemIcons;
};

} // namespace Tarnwick::UI
