/*
 * Serves sprites from three caches that share one rule: the first request for a key loads, and its
 * result is kept even when it is empty. Paths with a border go to the sliced cache and the rest to
 * the plain one; sliced sprites and item icons are themselves made from `LoadSprite`, so a picture
 * is fetched from the asset store once. The fonts and the circle are made in the constructor,
 * while materials are requested from the store on every call.
 */
#include "ui/toolkit/UiTheme.h"

#include "core/rewards/AugmentCatalog.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace Tarnwick::UI {

namespace {

// Indexed by the slot given to `GetSpellIcon`, so the order matters.
constexpr std::array<std::string_view, 6> SpellIcons{
    "UI/Icons/Icon_Spell_Q", "UI/Icons/Icon_Spell_W",    "UI/Icons/Icon_Spell_E",
    "UI/Icons/Icon_Spell_R", "UI/Icons/Icon_Spell_Dash", "UI/Icons/Icon_Potion",
};

/// In the order of `AugmentArchetype`.
constexpr std::array<std::string_view, 7> AugmentEmblems{
    "UI/Augments/icon_aug_spellcraft", "UI/Augments/icon_aug_basicattack", "UI/Augments/icon_aug_doomfear",
    "UI/Augments/icon_aug_mobility",   "UI/Augments/icon_aug_bastion",     "UI/Augments/icon_aug_pact",
    "UI/Augments/icon_aug_fortune",
};

// Keeps opposite borders from meeting: on a picture 100 pixels wide, left and right get at most 49
// each, which leaves 2 to stretch.
constexpr float MaxBorderFraction = 0.49f;
constexpr float BoldSpacing = 0.8f;
constexpr float GoldHeaderSpacing = 3.2f;

/// Letters cut into the surface: a dark rim, and a soft shadow down and to the right.
constexpr Engine::TextEffects Engraving(float outlineWidth, float underlayAlpha) {
    // What one step of a width, and of an offset, comes to in ems.
    constexpr float Width = 0.28f;
    constexpr float Offset = 0.07f;
    return {.OutlineWidth = outlineWidth * Width,
            .OutlineColor = {0.03f, 0.015f, 0.055f, 0.96f},
            .UnderlayColor = {0.015f, 0.008f, 0.035f, underlayAlpha},
            .UnderlayOffset = {0.55f * Offset, -0.85f * Offset},
            .UnderlayDilate = 0.12f * Width,
            .UnderlaySoftness = 0.18f * Width};
}

// The outline comes to 0.16 * 0.28 = 0.0448 em here, and to 0.0336 em for the regular weight.
constexpr Engine::TextEffects BoldEngraving = Engraving(0.16f, 0.85f);
constexpr Engine::TextEffects RegularEngraving = Engraving(0.12f, 0.78f);

Engine::FontFamily LoadSerif(Engine::AssetStore& assets) {
    Engine::FontFamily serif{.Regular = assets.Load<Engine::Font>("Fonts/QuarnSerif_Regular_SDF"),
                             .Bold = assets.Load<Engine::Font>("Fonts/QuarnSerif_Bold_SDF")};
    // Only the bold face is replaced by the engine's default font; `Regular` is returned as it was
    // loaded.
    if (!serif.Bold) {
        serif.Bold = assets.Load<Engine::Font>(Engine::DefaultFontPath);
    }
    return serif;
}

Sprite MakeCircle() {
    constexpr int Size = 64;
    // The middle of pixel indices 0 to 63. The radius is one less, which leaves room for the soft
    // edge inside the texture.
    constexpr float Centre = 31.5f;
    constexpr float Radius = 30.5f;
    constexpr float EdgeSharpness = 0.85f;
    auto texture = std::make_shared<Engine::Texture>(Engine::TextureSpec{.Width = Size, .Height = Size});
    texture->SetInterface(true);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Alpha is 0.5 exactly on the radius, and reaches 1 about 0.59 pixels inside it and 0
            // as far outside, so the edge fades over some 1.2 pixels.
            texture->SetPixel(x, y,
                              Colors::White.WithAlpha((Radius - Length(Vec2(x, y) - Centre)) * EdgeSharpness + 0.5f));
        }
    }
    return {.Picture = std::move(texture)};
}

Sprite WithBorder(Sprite sprite, const SpriteBorder& wanted) {
    const SpriteBorder own = sprite.Border;
    // The wanted border is in units and the sprite's own in pixels: 20 units at 0.5 units per
    // pixel make 40 pixels.
    const Vec4 pixels = Vec4(wanted.Left, wanted.Bottom, wanted.Right, wanted.Top) / sprite.UnitsPerPixel();
    // The distance is taken over all four sides together. Four sides that are each half a pixel
    // off add up to 4 * 0.25 = 1, which is not above 1, so the sprite keeps its own border.
    if (sprite && DistanceSquared(pixels, Vec4(own.Left, own.Bottom, own.Right, own.Top)) > 1.0f) {
        // The sides run left, bottom, right, top, so width and height repeated in turn limit each
        // side by its own axis.
        const Vec4 border = glm::min(pixels, Vec4(sprite.PixelSize(), sprite.PixelSize()) * MaxBorderFraction);
        sprite.Border = {border.x, border.y, border.z, border.w};
    }
    return sprite;
}

// An empty key is stored as an empty sprite without calling `load`; otherwise an empty item id
// would send the store looking for a path that ends in "Icon_Item_".
template <typename Load>
const Sprite& Cached(Text::Map<Sprite>& cache, std::string_view key, Load load) {
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, key.empty() ? Sprite{} : load()).first->second;
}

} // namespace

UiTheme::UiTheme(Engine::AssetStore& assets) : _assets(assets), _serif(LoadSerif(assets)), _circle(MakeCircle()) {}

const Sprite& UiTheme::operator[](const ArtPath& art) {
    return art.Border ? LoadSlicedSprite(art.Path, *art.Border) : LoadSprite(art.Path);
}

const Sprite& UiTheme::FirstOf(std::initializer_list<ArtPath> choices) {
    for (const ArtPath& art : choices) {
        if (const Sprite& sprite = (*this)[art]) {
            return sprite;
        }
    }
    // Callers receive a reference, so a miss needs a lasting empty sprite to point at.
    return _none;
}

const Sprite& UiTheme::LoadSprite(std::string_view resourcePath) {
    return Cached(_sprites, resourcePath, [&] {
        const auto sprite = _assets.Load<Sprite>(resourcePath);
        return sprite ? *sprite : Sprite{};
    });
}

const Sprite& UiTheme::LoadSlicedSprite(std::string_view resourcePath, SpriteBorder border) {
    // The key is the path alone, so a path should come with one border throughout: the first one
    // asked for is kept.
    return Cached(_slicedSprites, resourcePath, [&] { return WithBorder(LoadSprite(resourcePath), border); });
}

const Sprite& UiTheme::GetSpellIcon(int slot) {
    // A negative slot turns into a huge unsigned number, so the one comparison below rejects it
    // along with slots past the end.
    const auto index = static_cast<std::size_t>(slot);
    return index < SpellIcons.size() ? LoadSprite(SpellIcons[index]) : _none;
}

const Sprite& UiTheme::GetItemIcon(std::string_view itemId) {
    return Cached(_itemIcons, itemId, [&] { return LoadSprite(fmt::format("UI/Icons/Icon_Item_{}", itemId)); });
}

const Sprite& UiTheme::GetAugmentEmblem(Core::AugmentArchetype archetype, Core::AugmentRarity rarity) {
    const auto index = static_cast<std::size_t>(archetype);
    const Sprite& emblem =
        LoadSprite(index < AugmentEmblems.size() ? AugmentEmblems[index] : Art::IconAugmentKeystone.Path);
    // The keystone stands in for a missing emblem at Epic rarity only; at others the empty sprite
    // is returned.
    return !emblem && rarity == Core::AugmentRarity::Epic ? (*this)[Art::IconAugmentKeystone] : emblem;
}

UiText& UiTheme::ApplyEngravedSerifStyle(UiText& text, TextStyle style) {
    const bool bold = style != TextStyle::Normal;
    text.SetBold(bold).SetEffects(bold ? BoldEngraving : RegularEngraving);
    if (style == TextStyle::GoldHeader) {
        text.SetColor(Colors::White);
        return text.SetSpacing(GoldHeaderSpacing).SetGradient({BronzeBright, BronzeMid});
    }
    // Clears the gradient that an earlier `GoldHeader` may have left on the same text.
    text.SetGradient({});
    return bold ? text.SetSpacing(BoldSpacing) : text;
}

std::shared_ptr<Engine::Material> UiTheme::SheenMaterial() const {
    return _assets.Load<Engine::Material>("UI/Mat_OrnateButtonSheen");
}

std::shared_ptr<Engine::Material> UiTheme::MinimapFogMaterial() const {
    return _assets.Load<Engine::Material>("UI/Phase7C/Mat_MinimapFogOverlay");
}

} // namespace Tarnwick::UI
