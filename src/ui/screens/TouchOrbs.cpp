/*
 * Draws the round touch buttons: spells and dash from a table of designs, the potion and the
 * attack each on their own. Small helpers supply the shared parts, namely the backing circle, the
 * round icon mask and the bezel, with plain circles where art is absent. Construction fixes the
 * look, and the two Refresh methods then change just the cooldown signs and the potion count. What
 * a touch does is decided by whoever creates the orbs.
 */
#include "ui/screens/TouchOrbs.h"

#include "core/ArtBible.h"
#include "ui/hud/AbilitySockets.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

namespace ArtBible = Core::ArtBible;

constexpr Color OrbColor = UiTheme::ZarnPlumDark.WithAlpha(0.92f);
constexpr Color SweepColor{0.03f, 0.02f, 0.07f, 0.78f};

// The defaults describe an ordinary spell orb, so the table names just what differs. Center is an
// offset from the cluster's lower-right corner, hence the negative x.
struct OrbDesign {
    std::string_view Label;
    Vec2 Center;
    float Diameter = 98.0f;
    Color MissingIcon = UiTheme::BronzeMid;
    Color Bezel = Colors::White;
    float LabelFont = 16.0f;
    float CountdownFont = 24.0f;
};

/// By slot.
constexpr std::array<OrbDesign, DashSlot + 1> Designs{{
    {.Label = "Q", .Center = {-282, 200}},
    {.Label = "W", .Center = {-222, 308}},
    {.Label = "E", .Center = {-114, 356}},
    {.Label = "R",
     .Center = {-58, 246},
     .Diameter = 108.0f,
     .MissingIcon = ArtBible::GloomMagenta,
     .Bezel = {1.06f, 0.88f, 1.04f},
     .CountdownFont = 28.0f},
    {.Label = "DASH", .Center = {-246, 82}, .MissingIcon = ArtBible::DoomCyan, .LabelFont = 13.0f},
}};

// For a centre of (-58, 246) and a diameter of 108, the orb spans -112 to -4 across and 192 to 300
// up.
Place OrbPlace(Vec2 center, float diameter) {
    return Place::At({1, 0}, center, Vec2(diameter));
}

// Without being a hit target the orb would receive no touches.
void DressAsOrb(UiFactory& ui, UiImage& orb) {
    ui.Circle(OrbColor).ApplyTo(orb);
    orb.SetHitTarget(true);
}

// Whatever is added to the returned node is cut to a circle, so square icons need no round art.
// The inset is a share of the orb: 0.11 of 98 leaves about 11 units on each side for the bezel.
UiNode& AddIconMask(UiFactory& ui, UiNode& orb, float inset = 0.11f) {
    return CreateImage(orb, "IconMask", Place::Zone(Vec2(inset), Vec2(1.0f - inset)),
                       {.Picture = ui.Theme().CircleSprite(), .Mode = ImageMode::Mask});
}

// The tint applies to the art and plainAlpha to the substitute circle, which covers the whole orb
// and must stay faint enough for the icon to show through.
void AddBezel(UiFactory& ui, UiNode& orb, Color tint, float plainAlpha = 0.25f) {
    CreateImage(orb, "OrbBezel", Place::Fill(),
                Stretched(ui[Art::FrameTouchSkillOrb], tint).Or(ui.Circle(UiTheme::BronzeMid.WithAlpha(plainAlpha))));
}

/// Returns the sweep, which lies between the icon and its bezel.
UiImage& AddSpellFace(UiFactory& ui, UiNode& orb, int slot) {
    // The slot indexes the table unchecked, here and in the orb's creation, so it must lie between
    // 0 and DashSlot.
    const OrbDesign& design = Designs[slot];
    UiNode& mask = AddIconMask(ui, orb);
    CreateImage(mask, "SpellIcon", Place::Fill(),
                Stretched(ui.Theme().GetSpellIcon(slot)).Or(ui.Circle(design.MissingIcon)));
    UiImage& sweep =
        CreateImage(mask, "CdMask", Place::Fill(), {.Tint = SweepColor, .Mode = ImageMode::FillFromBottom});
    // Empty until the first Refresh, so a new orb looks ready.
    sweep.SetFillAmount(0.0f);
    AddBezel(ui, orb, design.Bezel);
    ThickenRim(ui.CreateText(orb, "Tag", Place::Fill({6, 8}, {-12, -6}), design.Label, design.LabelFont,
                             UiTheme::ParchmentIvory, TextAlign::BottomRight, TextStyle::Bold));
    return sweep;
}

/// Returns the text of the count.
UiText& AddPotionFace(UiFactory& ui, UiNode& orb) {
    CreateImage(AddIconMask(ui, orb, 0.12f), "PotionIcon", Place::Fill(),
                Stretched(ui.Theme().GetSpellIcon(PotionSlot)).Or(ui.Circle(ArtBible::HealthGreen)));
    AddBezel(ui, orb, Colors::White, 0.3f);
    // The count is a placeholder until the first Refresh.
    return ui.CreateText(orb, "PotCount", Place::Fill({4, 6}, {-10, -4}), "2/2", 16, ArtBible::HealthGreen,
                         TextAlign::BottomRight, TextStyle::Bold);
}

} // namespace

TouchOrb& TouchOrb::Create(UiFactory& ui, UiNode& cluster, int slot) {
    const OrbDesign& design = Designs[slot];
    return cluster.Add<TouchOrb>(fmt::format("Touch_{}", design.Label), OrbPlace(design.Center, design.Diameter), ui,
                                 slot);
}

// The glow is created first so that it lies beneath the face; it reaches 6 units past the orb and
// shows as a halo. That order comes from the member declarations, so moving them would change the
// layering.
TouchOrb::TouchOrb(const UiSeat& seat, UiFactory& ui, int slot)
    : UiImage(seat), _glow(CreateImage(*this, "StatusGlow", Place::Inset(-6.0f), ui.Circle(ArtBible::DoomCyan))),
      _sweep(AddSpellFace(ui, *this, slot)),
      _countdown(ui.CreateText(*this, "CdTxt", Place::Fill(), "", Designs[slot].CountdownFont, UiTheme::BronzeBright,
                               TextAlign::Center, TextStyle::Bold)) {
    DressAsOrb(ui, *this);
    ThickenRim(_countdown.Label());
    _glow.SetEnabled(false);
}

void TouchOrb::Refresh(const SlotCooldown& cooldown, float pulse) {
    _sweep.SetFillAmount(cooldown.Sweep);
    cooldown.WriteTo(_countdown);
    _countdown.Label().SetColor(cooldown.CanRecast ? ArtBible::DoomCyan : UiTheme::BronzeBright);

    // Either state lights the glow. When both hold, the recast decides the colour: magenta glow
    // and cyan countdown. A coming fear alone glows cyan and leaves the countdown bronze.
    _glow.SetEnabled(cooldown.CanRecast || cooldown.WillFear);
    if (_glow.IsEnabled()) {
        const Color color = cooldown.CanRecast ? ArtBible::GloomMagenta : ArtBible::DoomCyan;
        // The opacity swings between 0.3 * 0.78 = 0.234 at a pulse of -1 and 0.78 at 1, so a lit
        // glow dims without vanishing.
        _glow.SetColor(color.WithAlpha((0.35f * pulse + 0.65f) * 0.78f));
    }
}

PotionOrb::PotionOrb(const UiSeat& seat, UiFactory& ui) : UiButton(seat), _count(AddPotionFace(ui, *this)) {
    // The orb sets its own place, replacing the one in its seat, so the touch controls can add it
    // with an empty one.
    SetPlace(OrbPlace({-356, 72}, 82.0f));
    ThickenRim(_count.Label());
    DressAsOrb(ui, *this);
}

void PotionOrb::Refresh(int charges) {
    ShowPotionCharges(_count, charges);
}

// A plain image without a class of its own, since it has no cooldown or count to refresh. Its face
// is made of two circles instead of an icon, and the caller attaches the gesture.
UiImage& CreateAttackOrb(UiFactory& ui, UiNode& cluster) {
    auto& orb = cluster.Add<UiImage>("Touch_ATK", OrbPlace({-102, 102}, 136.0f));
    DressAsOrb(ui, orb);
    UiNode& mask = AddIconMask(ui, orb);
    CreateImage(mask, "SpellIcon", Place::Fill(), ui.Circle({0.16f, 0.08f, 0.28f}));
    CreateImage(mask, "InnerCore", Place::Zone({0.14f, 0.14f}, {0.86f, 0.86f}),
                ui.Circle({0.32f, 0.16f, 0.54f, 0.55f}));
    AddBezel(ui, orb, {1.08f, 0.96f, 0.82f});
    ui.CreateText(orb, "Lbl", Place::Inset(18.0f), "ATTACK", 21, UiTheme::BronzeBright, TextAlign::Center,
                  TextStyle::GoldHeader)
        .FitOneLine(14, 21)
        .SetSpacing(1.6f);
    return orb;
}

} // namespace Tarnwick::UI
