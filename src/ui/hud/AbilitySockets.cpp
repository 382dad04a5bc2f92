/*
 * Builds and repaints the square sockets of the console: one kind for a spell or the dash, one for
 * the potion. Each constructor stacks its images and labels from back to front, later children
 * over earlier ones, and the socket keeps references to the parts that change. After that Refresh
 * just writes fill, text and colour into those parts, from a SlotCooldown and a pulse or from a
 * number of charges.
 */
#include "ui/hud/AbilitySockets.h"

#include "core/ArtBible.h"
#include "core/champion/CombatRequests.h"
#include "core/rewards/InventoryManager.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

namespace ArtBible = Core::ArtBible;

// The alpha of 0.8 lets the icon show faintly through the dark sweep.
constexpr Color SweepColor{0.02f, 0.015f, 0.06f, 0.8f};
constexpr Color UltimateFrameTint{1.0f, 0.94f, 1.0f, 1.0f};

void AddWell(UiNode& socket) {
    CreateImage(socket, "SocketBg", Place::Zone({0.06f, 0.06f}, {0.94f, 0.94f}), Flat(UiTheme::ObsidianInlay));
}

// The tint reaches the art only. Without art the fallback is a clear square with a gold border, so
// that the icon underneath stays visible.
void AddSocketFrame(UiFactory& ui, UiNode& socket, Color tint) {
    const Sprite& frame = ui.Theme().FirstOf({Art::FrameAbilitySocket7C, Art::FrameSocketSpell});
    CreateImage(socket, "SocketFrame", Place::Fill(), Stretched(frame, tint).Or(Flat(Colors::Clear, GoldBorder)));
}

// The key's cap and the potion's badge both take their picture here, so they match whichever
// sprite is found.
const Sprite& KeycapSprite(UiFactory& ui) {
    return ui.Theme().FirstOf({Art::FrameKeycap7CSliced, Art::FrameTopRightPill});
}

/// It straddles the socket's lower edge.
UiText& AddKeycap(UiFactory& ui, UiNode& socket) {
    UiNode& cap =
        CreateSlicedChrome(socket, "KeyCap", Place::At({0.5f, 0}, {0, -1}, {30, 16.5f}), KeycapSprite(ui), 16.5f);
    // A key's name is shown literally, so a label such as "<" cannot be taken for markup.
    return CreateLabel(ui, cap, "Key", Place::Fill({3, 0}, {-3, 0}), "", {7, 10.5f}, UiTheme::ChampagneGold)
        .SetMarkup(false);
}

/// The icon in its frame. Returns the sweep that lies between the two.
UiImage& AddSpellFace(UiFactory& ui, UiNode& socket, int slot) {
    const bool ultimate = slot == Core::SpellSlots::R;
    const Place face = Place::Zone({0.08f, 0.08f}, {0.92f, 0.92f});
    AddWell(socket);
    CreateImage(
        socket, "SpellIcon", face,
        Stretched(ui.Theme().GetSpellIcon(slot)).Or(Flat(ultimate ? ArtBible::ShadowDeep : UiTheme::ZarnPlumMid)));
    // Added after the icon and before the frame, so that the sweep darkens the icon but leaves the
    // frame bright.
    UiImage& sweep = CreateImage(socket, "CdMask", face, {.Tint = SweepColor, .Mode = ImageMode::FillRadial});
    sweep.SetFillAmount(0.0f);
    AddSocketFrame(ui, socket, ultimate ? UltimateFrameTint : Colors::White);
    return sweep;
}

// A negative inset pushes the rim outside the socket, by 5.5 units with art and 3 without. It
// stays disabled until a Refresh asks for it.
UiImage& AddDoomRim(UiFactory& ui, UiNode& socket) {
    const Sprite& art = ui[Art::FrameAbilitySocketDoomReady];
    UiImage& rim = CreateImage(socket, "DoomRim", Place::Inset(art ? -5.5f : -3.0f), Stretched(art));
    rim.SetEnabled(false);
    if (!art) {
        // A solid square is a rim only from behind.
        rim.MoveToBack();
    }
    return rim;
}

/// Returns the key's label.
UiText& AddPotionFace(UiFactory& ui, UiNode& socket) {
    AddWell(socket);
    CreateImage(socket, "PotIcon", Place::Zone({0.1f, 0.1f}, {0.9f, 0.9f}),
                Icon(ui.Theme().GetSpellIcon(PotionSlot)).Or(ui.Circle(ArtBible::HealthGreen)));
    AddSocketFrame(ui, socket, Colors::White);
    return AddKeycap(ui, socket);
}

// Hangs on the socket's upper right corner. "2/2" stands there only until the first Refresh.
UiText& AddPotionBadge(UiFactory& ui, UiNode& socket) {
    UiNode& badge =
        CreateSlicedChrome(socket, "PotCountBadge", Place::At({1, 1}, {-6, -4}, {28, 15}), KeycapSprite(ui), 15.0f);
    return CreateLabel(ui, badge, "PotCount", Place::Fill({2, 0}, {-2, 0}), "2/2", {7, 10}, ArtBible::HealthGreen);
}

} // namespace

// Members are initialised in the order in which the class declares them, and each initialiser adds
// children, so that order is also the drawing order: face, rim, countdown, key. The countdown's
// font follows the socket: 0.38 of 53 rounds to 20, of 45 to 17.
SpellSocket::SpellSocket(const UiSeat& seat, UiFactory& ui, int slot, float size)
    : UiNode(seat), _sweep(AddSpellFace(ui, *this, slot)), _rim(AddDoomRim(ui, *this)),
      _countdown(ui.CreateText(*this, "CdTxt", Place::Fill(), "", Round(0.38f * size), UiTheme::ParchmentIvory,
                               TextAlign::Center, TextStyle::Bold)),
      _key(AddKeycap(ui, *this)) {
    // "DIVE!" is wider than the socket at the size of the numbers.
    _countdown.Label().FitOneLine(10.0f, _countdown.Label().Format().Size);
    ThickenRim(_countdown.Label());
}

void SpellSocket::Refresh(const SlotCooldown& cooldown, float pulse) {
    _sweep.SetFillAmount(cooldown.Sweep);
    cooldown.WriteTo(_countdown);
    _countdown.Label().SetColor(cooldown.CanRecast ? ArtBible::GloomMagenta : UiTheme::ParchmentIvory);

    _rim.SetEnabled(cooldown.CanRecast || cooldown.WillFear);
    if (_rim.IsEnabled()) {
        // A pulse of 0 gives an alpha of 0.82, a pulse of 1 gives 1.
        _rim.SetColor(RimColor(cooldown, pulse).WithAlpha(0.82f + 0.18f * pulse));
    }
}

// A possible recast wins over the fear colours when both flags are set, and it does not pulse in
// hue. A rim with art gets a near-white tint, while a plain one must bring its own colour and so
// swings from violet towards cyan.
Color SpellSocket::RimColor(const SlotCooldown& cooldown, float pulse) const {
    if (cooldown.CanRecast) {
        return ArtBible::GloomMagenta;
    }
    return _rim.GetSprite() ? Lerp(Color{0.92f, 0.88f, 1.0f}, Colors::White, 0.5f * pulse)
                            : Lerp(Color{0.8f, 0.56f, 1.0f}, HudColors::DoomReadyCyan, 0.48f * pulse);
}

PotionSocket::PotionSocket(const UiSeat& seat, UiFactory& ui)
    : UiNode(seat), _key(AddPotionFace(ui, *this)), _count(AddPotionBadge(ui, *this)) {}

void PotionSocket::Refresh(int charges) {
    ShowPotionCharges(_count, charges);
}

// The number is not clamped here. At 0 the text stays, but in the muted colour.
void ShowPotionCharges(Readout<int, int>& readout, int charges) {
    readout.Show("{}/{}", charges, Core::InventoryManager::MaxPotionCharges);
    readout.Label().SetColor(charges > 0 ? ArtBible::HealthGreen : UiTheme::ParchmentMuted);
}

} // namespace Tarnwick::UI
