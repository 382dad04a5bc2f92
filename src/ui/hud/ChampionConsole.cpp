/*
 * Assembles the champion's console: portrait and level gem, four stats, the spell, dash and potion
 * sockets, the two bars and the item rack. The constructor lays the chrome first and the working
 * parts over it, and keeps pointers to whatever changes. Refresh then reads one HudFrame and
 * HudMotion and hands each part its share. Places are fractions of the parent, so the whole
 * console scales with its seat.
 */
#include "ui/hud/ChampionConsole.h"

#include "core/champion/ZarnCombatLogic.h"
#include "core/rewards/ExperienceSystem.h"
#include "ui/hud/ChampionBars.h"
#include "ui/hud/HudChrome.h"
#include "ui/hud/ItemRack.h"

namespace Tarnwick::UI {

namespace {

// The sizes of the deck and of the item wing on a console of full size. Their sockets are measured in these units.
constexpr Vec2 DeckSize{385.52f, 116.151184f};
constexpr Vec2 ItemWingSize{176.90005f, 104.982796f};

// Abbreviation stands in for a picture that is not found. Initial is the text shown until the
// first Refresh.
struct StatCell {
    Core::StatType Stat;
    ArtPath Picture;
    std::string_view Abbreviation;
    std::string_view Initial;
};

// The order sets the place of each cell, two to a row from the upper left, and also its index in
// _stats. Refresh walks both lists by the same index.
constexpr std::array StatCells{
    StatCell{Core::StatType::AbilityPower, Art::IconStatAP, "AP", "40"},
    StatCell{Core::StatType::Armor, Art::IconStatArmor, "AR", "20"},
    StatCell{Core::StatType::AbilityHaste, Art::IconStatHaste, "AH", "0"},
    StatCell{Core::StatType::MoveSpeed, Art::IconStatSpeed, "MS", "6.4"},
};

// Turns units into fractions of the space. The dash, 45 units wide at (268.26, 63.09) on the deck,
// spans about 0.696 to 0.813 across and 0.543 to 0.931 up. It is square on screen only while the
// parent keeps the proportions of the space.
Place SquareIn(Vec2 space, Vec2 corner, float size) {
    return Place::Zone(corner / space, (corner + size) / space);
}

// Three sockets to a row, with y counted upwards, so 0 to 2 form the upper row. Socket 4 gives the
// cell (1, 0) and the corner (64.45, 0.49). A step of 56 for a size of 48 leaves gaps of 8.
Place ItemSocketPlace(int socket) {
    const Vec2 cell(socket % 3, 1 - socket / 3);
    return SquareIn(ItemWingSize, Vec2(8.450027f, 0.49139786f) + 56.0f * cell, 48.0f);
}

UiNode& AddPortrait(UiFactory& ui, UiNode& console) {
    UiNode& portrait = console.Add("ZarnPortrait", Place::Zone({0.246f, 0.168f}, {0.368f, 0.832f}));
    CreateImage(portrait, "PortraitBacking", Place::Fill(), ui.Circle(UiTheme::ObsidianInlay));
    UiNode& mask = CreateImage(portrait, "PortraitMask", Place::Fill(),
                               {.Picture = ui.Theme().CircleSprite(), .Mode = ImageMode::Mask});
    // The face covers the whole circle at its own proportions, and the mask cuts off what sticks
    // out. The height is divided by only once a sprite has been found.
    if (const Sprite& face = ui[Art::PortraitZarn]) {
        CreateImage(mask, "PortraitZarn", Place::Fill().WithAspect(AspectMode::Cover, face.Size().x / face.Size().y),
                    Stretched(face));
    } else {
        CreateImage(mask, "PortraitFallback", Place::Fill(), ui.Circle(UiTheme::ZarnPlumAccent));
    }
    return portrait;
}

void AddPlainChrome(UiFactory& ui, UiNode& console, UiNode& portrait) {
    CreateOrnatePanel(console, "ConsoleArtFallback", Place::Zone({0.13f, 0.2f}, {0.89f, 0.8f}),
                      ui[Art::FrameConsoleBottom])
        .SetHitTarget(false);
    CreateImage(console, "PortraitRingFallback", Place::Zone({0.238f, 0.12f}, {0.376f, 0.88f}),
                Icon(ui.Theme().CircleSprite(), UiTheme::BronzeMid));
    // The ring is a full disc added after the portrait and would hide it. With the smaller
    // portrait in front, only the disc's edge is left as a ring. The gem is added afterwards, so
    // it still lies on top.
    portrait.MoveToFront();
    UiNode& gem = CreateImage(console, "LevelGemFallback", Place::Zone({0.3477f, 0.1045f}, {0.3773f, 0.2641f}),
                              ui.Circle(UiTheme::BronzeMid));
    CreateImage(gem, "Core", Place::Zone({0.12f, 0.12f}, {0.88f, 0.88f}), ui.Circle(UiTheme::ZarnPlumDark));
}

/// The painting, with the portrait showing through it. Returns the text in the level gem.
UiText& AddChrome(UiFactory& ui, UiNode& console) {
    // The portrait has to be added before the painting, which lies over it, and the level's label
    // after both.
    UiNode& portrait = AddPortrait(ui, console);
    if (const Sprite& art = ui[Art::HudConsoleUnified]) {
        CreateImage(console, "ConsoleArt", Place::Fill(), Icon(art));
    } else {
        AddPlainChrome(ui, console, portrait);
    }
    return CreateLabel(ui, console, "LevelTxt", Place::Zone({0.345f, 0.088f}, {0.38f, 0.2806f}), "1", {10, 21},
                       UiTheme::BronzeBright, TextAlign::CenterGlyphs, TextStyle::GoldHeader)
        .SetSpacing(0.0f);
}

} // namespace

// _level is initialised through AddChrome, so the chrome exists before the wings and the deck are
// added above it.
ChampionConsole::ChampionConsole(const UiSeat& seat, UiFactory& ui) : UiNode(seat), _level(AddChrome(ui, *this)) {
    AddStatWing(ui);
    AddAbilityDeck(ui);
    _items = &Add<ItemRack>("ItemWing", Place::Zone({0.733f, 0.252f}, {0.878f, 0.722f}), ui, ItemSocketPlace);
}

void ChampionConsole::AddStatWing(UiFactory& ui) {
    UiNode& wing = Add("StatWing", Place::Zone({0.098f, 0.322f}, {0.238f, 0.695f}));
    for (std::size_t index = 0; index < StatCells.size(); ++index) {
        const StatCell& stat = StatCells[index];
        // Even indexes go left and odd ones right; the first two are the upper row. Cell 3 spans
        // 0.52 to 0.99 across and 0.04 to 0.47 up.
        const float left = index % 2 == 0 ? 0.02f : 0.52f;
        const bool upper = index < 2;
        UiNode& cell = wing.Add(fmt::format("StatCell_{}", index),
                                Place::Zone({left, upper ? 0.5f : 0.04f}, {left + 0.47f, upper ? 0.94f : 0.47f}));
        if (const Sprite& icon = ui[stat.Picture]) {
            CreateImage(cell, "StatIcon", Place::Zone({0, 0.14f}, {0.32f, 0.86f}), Icon(icon, UiTheme::ChampagneGold));
        } else {
            CreateLabel(ui, cell, "StatAbbr", Place::Zone({0, 0}, {0.34f, 1}), stat.Abbreviation, {7, 10},
                        UiTheme::ChampagneGold);
        }
        _stats.emplace_back(CreateLabel(ui, cell, "StatValue", Place::Zone({0.35f, 0}, {0.98f, 1}), stat.Initial,
                                        {9, 14.5f}, UiTheme::WarmCream, TextAlign::Left));
    }
}

// Spells stand 61 units apart and are 53 wide, which leaves gaps of 8. The smaller dash and potion
// start 4 units higher, so that all the sockets share one centre line: 59.09 + 26.5 and 63.09 +
// 22.5 both give 85.59.
void ChampionConsole::AddAbilityDeck(UiFactory& ui) {
    constexpr float SpellSize = 53.0f;
    constexpr float SmallSize = 45.0f;
    constexpr Vec2 DashCorner{268.26f, 63.08589f};
    constexpr Vec2 PotionCorner{321.26f, 63.08589f};

    UiNode& deck = Add("AbilityDeck", Place::Zone({0.402f, 0.228f}, {0.718f, 0.748f}));
    for (int slot = 0; slot <= DashSlot; ++slot) {
        const Vec2 corner = slot == DashSlot ? DashCorner : Vec2(19.26f + 61.0f * static_cast<float>(slot), 59.08589f);
        const float size = slot == DashSlot ? SmallSize : SpellSize;
        _spells[slot] =
            &deck.Add<SpellSocket>(fmt::format("SpellSlot_{}", slot), SquareIn(DeckSize, corner, size), ui, slot, size);
    }
    _potion = &deck.Add<PotionSocket>("PotionSlot", SquareIn(DeckSize, PotionCorner, SmallSize), ui);
    // The bars end at 0.43 of the deck's height and the spells begin at about 0.51. The keycaps,
    // which straddle the sockets' lower edges, hang into the space between.
    _bars = &deck.Add<ChampionBars>(
        "BarsZone", Place::Zone({0.02f, 0.01f}, {0.98f, 0.43f}), ui,
        ChampionBarsLayout{.HpBottom = 0.46f, .LowTop = 0.41f, .HpFont = 14.5f, .LowFont = 11.5f});
}

// labels.Slots is indexed like _spells, with the dash at DashSlot, and needs an entry for each of
// them.
void ChampionConsole::SetKeyLabels(const HudKeyLabels& labels) {
    for (std::size_t slot = 0; slot < _spells.size(); ++slot) {
        _spells[slot]->SetKeyLabel(labels.Slots[slot]);
    }
    _potion->SetKeyLabel(labels.Potion);
}

// Relies on the pointers that the constructor has set, and adds no nodes.
void ChampionConsole::Refresh(const HudFrame& frame, const HudMotion& motion) {
    _level.Show("{}", frame.Xp.Level());
    for (std::size_t index = 0; index < StatCells.size(); ++index) {
        const float value = frame.Logic.Stats().GetStat(StatCells[index].Stat);
        // Move speed keeps one decimal, since a change from 6.4 to 6.8 would be lost in whole
        // numbers. The other stats are rounded first, 39.6 to "40", and go back to float to suit
        // the format.
        if (StatCells[index].Stat == Core::StatType::MoveSpeed) {
            _stats[index].Show("{:.1f}", RoundToTenth(value));
        } else {
            _stats[index].Show("{:.0f}", static_cast<float>(RoundToInt(value)));
        }
    }
    for (int slot = 0; slot <= DashSlot; ++slot) {
        // The cooldown is worked out anew from the combat logic for each slot, so the sockets hold
        // no timers of their own that could drift from it.
        _spells[slot]->Refresh(SlotCooldown::Of(frame.Logic, slot), motion.Pulse());
    }
    _potion->Refresh(frame.Inventory.PotionCharges());
    _bars->Refresh(frame, motion);
    _items->Refresh(frame.Inventory);
}

} // namespace Tarnwick::UI
