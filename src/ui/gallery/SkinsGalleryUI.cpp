/*
 * Runs the skins screen: it browses the listed skins, shows the focused one and equips it on
 * request. Buttons, cards, keys and the gamepad all end in `FocusSkinAtIndex`, which stores the
 * index and calls `Refresh`; that makes fresh captions for each card and passes the focused skin's
 * to the details pane and the stage. `_entries` is filled once, in the constructor, and
 * `_focusedIndex` points into it. Which skins are owned or selected is asked of the progression
 * each time and not stored here. `Open` and `Close` frame each visit, because the stage has to be
 * shown before use and released after it.
 */
#include "ui/gallery/SkinsGalleryUI.h"

#include "engine/canvas/UiSystem.h"
#include "engine/platform/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "persistence/SkinProgressionRuntime.h"
#include "skins/CharacterSkinCatalog.h"
#include "ui/gallery/GalleryWidgets.h"
#include "ui/gallery/SkinCaptions.h"
#include "ui/gallery/SkinCard.h"
#include "ui/gallery/SkinDetailsPane.h"
#include "ui/gallery/SkinsGalleryStage.h"

#include <algorithm>

namespace Tarnwick::UI {
namespace {

using Core::Skins::SkinDefinitionRef;

constexpr UiSound BrowseSound{0.65f, 0.05f};
constexpr UiSound RefusalSound{0.55f, 0.04f};
constexpr UiSound EquipSound{.Volume = 0.78f, .Cue = "sfx_level_up"};
/// Dimming the stage's lamps is not enough: the scene's sun shines on it too.
constexpr Color LockedPreviewTint{0.64f, 0.61f, 0.74f, 1.0f};

/// An unseen sheet over the preview, by which the pointer turns the champion.
class TurntableDragZone : public UiImage {
public:
    TurntableDragZone(const UiSeat& seat, SkinsGalleryStage& stage) : UiImage(seat, Colors::Clear), _stage(stage) {
        SetHitTarget(true);
    }

    bool OnPointerDown(const PointerEvent& event) override {
        // Each press starts from its own position, so the champion does not jump by the distance
        // between two drags.
        _lastX = event.Position.x;
        return true;
    }

    void OnPointerDrag(const PointerEvent& event) override {
        // The exchange yields the previous x and stores the new one, so each event turns him only
        // by the latest movement. A drag from 400 to 410 gives 10 times -0.42, or -4.2 degrees.
        _stage.AddYawDelta((event.Position.x - std::exchange(_lastX, event.Position.x)) * DegreesPerPixel);
    }

private:
    static constexpr float DegreesPerPixel = -0.42f;

    SkinsGalleryStage& _stage;
    float _lastX = 0.0f;
};

/// Opaque but for its top, so that a recall's shaft of light thins out instead of ending at the preview's edge.
Sprite BuildTopFade() {
    constexpr int Rows = 128;
    constexpr float FadeRows = 9.0f;
    auto texture = std::make_shared<Engine::Texture>(Engine::TextureSpec{.Height = Rows});
    for (int row = 0; row < Rows; ++row) {
        // The last row, 127, gets 0 / 9 and is clear. Row 118 gets 9 / 9, so from there down the
        // picture is opaque and only the top nine rows fade.
        texture->SetPixel(0, row, Colors::White.WithAlpha(Smooth01(static_cast<float>(Rows - 1 - row) / FadeRows)));
    }
    return {std::move(texture)};
}

// Works on a copy, so the registry keeps its own order. Without a registry the list is empty, and
// the gallery has to cope with having no cards.
std::vector<SkinDefinitionRef> ListedSkins(Core::Skins::CharacterSkinCatalog& catalog) {
    const auto registry = catalog.GetRegistry();
    std::vector<SkinDefinitionRef> skins = registry ? registry->Skins : std::vector<SkinDefinitionRef>{};
    std::erase_if(skins, [](const SkinDefinitionRef& skin) {
        return skin->ReleaseAvailability == Core::Skins::SkinReleaseAvailability::Hidden;
    });
    // Stable, so skins with the same `SortOrder` stay in the registry's order.
    std::ranges::stable_sort(skins, {}, [](const SkinDefinitionRef& skin) { return skin->SortOrder; });
    return skins;
}

} // namespace

// The stage is made in the initialiser list because the body needs it at once: `BuildScenery`
// takes its texture, and the drag zone keeps a reference to it. The vertical navigation is wired
// after the header and the pane, whose buttons it links. The screen starts closed.
SkinsGalleryUI::SkinsGalleryUI(const UiSeat& seat, UiFactory& ui, Engine::SceneObject& host,
                               const Player::ChampionServices& services, OnClick onClose)
    : UiImage(seat, Color{0.055f, 0.032f, 0.092f, 1.0f}), _ui(ui), _services(services), _onClose(std::move(onClose)),
      _stage(host.CreateChild("SkinsGalleryStage").AddComponent<SkinsGalleryStage>(services)) {
    SetHitTarget(true);
    SetModal(true);
    BuildScenery();

    UiNode& safeArea = CreateSafeArea(*this, "SkinsSafeArea");
    safeArea.Add<TurntableDragZone>("TurntableDragZone", Place::Zone({0.14f, 0.31f}, {0.56f, 0.85f}), _stage);
    UiButton& back = BuildHeader(safeArea);
    _details = &safeArea.Add<SkinDetailsPane>(
        "SkinDetailsPane", Place::Zone({0.585f, 0.335f}, {0.895f, 0.845f}), ui, [this] { HandleEquipClicked(); },
        [this] { _stage.TryPreviewRecall(); });
    BuildCarousel(safeArea);
    WireVerticalNavigation({&back, &_details->EquipButton(), &_details->RecallButton()});
    SetActive(false);
}

// The progress has to be loaded before the selected skin is asked for, and the stage reset before
// a skin is mounted on it. If the selected skin is not among the cards, as when it is hidden, the
// first card gets the focus.
void SkinsGalleryUI::Open() {
    _services.Progression.EnsureLoaded();
    MoveToFront();
    SetActive(true);
    _stage.Show();
    if (!FocusSkinById(_services.Progression.GetEffectiveSelectedSkinId())) {
        FocusSkinAtIndex(0);
    }
}

void SkinsGalleryUI::Close() {
    // Makes a second call do nothing, so the stage is released and `_onClose` called once per
    // visit. The callback comes last, when the gallery is already inactive.
    if (IsOpen()) {
        _stage.HideAndRelease();
        SetActive(false);
        _onClose();
    }
}

// Ignores letter case. When no card has the id, it returns false and leaves the focus where it
// was.
bool SkinsGalleryUI::FocusSkinById(std::string_view skinId) {
    const auto found = std::ranges::find_if(
        _entries, [skinId](const Entry& entry) { return Text::EqualsIgnoreCase(entry.Skin->SkinId, skinId); });
    if (found == _entries.end()) {
        return false;
    }
    FocusSkinAtIndex(static_cast<int>(found - _entries.begin()));
    return true;
}

bool SkinsGalleryUI::TryEquipFocusedSkin() {
    const SkinDefinitionRef skin = FocusedSkin();
    // The progression has the last word on whether the skin may be selected; a refusal leaves the
    // screen as it is.
    if (!skin || !_services.Progression.TrySelectSkin(skin->SkinId, skin->ChampionId)) {
        return false;
    }
    _ui.Sounds().Play(EquipSound);
    // Redraws all the cards, since the skin worn until now must lose its EQUIPPED badge. It also
    // mounts the focused skin again, which ends a recall that is playing.
    Refresh();
    return true;
}

SkinDefinitionRef SkinsGalleryUI::FocusedSkin() const {
    // Null when there are no cards, so callers have to test the result before they use it.
    return _entries.empty() ? nullptr : _entries[static_cast<std::size_t>(_focusedIndex)].Skin;
}

const std::string& SkinsGalleryUI::DisplayedStatusText() const {
    return _details->StatusText();
}

const std::string& SkinsGalleryUI::DisplayedRequirementText() const {
    return _details->RequirementText();
}

const std::string& SkinsGalleryUI::DisplayedProgressText() const {
    return _details->ProgressText();
}

bool SkinsGalleryUI::IsEquipButtonInteractable() const {
    return _details->EquipButton().IsInteractable();
}

void SkinsGalleryUI::Update(const UiTime&) {
    using Engine::GamepadButton;
    using Engine::Key;
    const Engine::Input& input = System().GetInput();
    // True if at least one of the listed keys or buttons was pressed; keys and gamepad buttons can
    // both be passed.
    const auto pressed = [&input](auto... buttons) { return (input.WasPressed(buttons) || ...); };

    if (pressed(Key::Escape)) {
        Close();
        // Leaves at once, so that a browse key pressed in the same frame does not mount a skin on
        // the stage that was just released.
        return;
    }
    if (pressed(Key::LeftArrow, Key::A)) {
        BrowseTo(_focusedIndex - 1);
    } else if (pressed(Key::RightArrow, Key::D)) {
        BrowseTo(_focusedIndex + 1);
    }

    // A chain apart from the keyboard's, so both devices are heard in the same frame.
    if (pressed(GamepadButton::East)) {
        Close();
    } else if (pressed(GamepadButton::LeftShoulder, GamepadButton::DpadLeft)) {
        BrowseTo(_focusedIndex - 1);
    } else if (pressed(GamepadButton::RightShoulder, GamepadButton::DpadRight)) {
        BrowseTo(_focusedIndex + 1);
    }
}

// Built from back to front: backdrop, preview, scrim behind the cards, then the arch over them
// all. The header, pane and cards are added later, in the safe area.
void SkinsGalleryUI::BuildScenery() {
    CreateImage(*this, "SanctumBackdrop", Place::Fill(),
                Stretched(_ui[Art::SkinsGalleryBackdropSanctum]).Or(Flat({0.08f, 0.045f, 0.14f, 1.0f})));
    const Sprite preview{_stage.PreviewTexture()};
    // The fitted 4:3 matches the stage's render target, so the stretched preview keeps its
    // proportions on a screen of another shape.
    const Place window = Place::Zone({0.04f, 0.285f}, {0.6f, 0.945f}).WithAspect(AspectMode::Fit, 4.0f / 3.0f);
    UiImage& fade = CreateImage(*this, "PreviewFade", window, {.Picture = BuildTopFade(), .Mode = ImageMode::Mask});
    // A child of the fade, so that the mask's alpha thins out its upper edge.
    _preview = &CreateImage(fade, "Live3DStagePreview", Place::Fill(), Stretched(preview));
    CreateImage(*this, "BottomCarouselScrim", Place::Zone({0.0f, 0.0f}, {1.0f, 0.278f}),
                Flat({0.045f, 0.025f, 0.075f, 0.65f}));
    CreateImage(*this, "SkinsArchFrameOverlay", Place::Fill(),
                Stretched(_ui[Art::SkinsGalleryArchFrame]).Or(Flat(Colors::Clear)));
}

UiButton& SkinsGalleryUI::BuildHeader(UiNode& safeArea) {
    UiButton& back = CreateGalleryButton(_ui, safeArea, "SkinsBackBtn", Place::Zone({0.032f, 0.905f}, {0.142f, 0.962f}),
                                         {0.75f, 0.04f}, 1.04f, [this] { Close(); });
    CreateGalleryLabel(_ui, back, "BackLbl", "←  BACK", 18.0f, UiTheme::ParchmentIvory)
        .SetSpacing(3.2f)
        .SetAutoSize(12.0f, 19.0f);
    _ui.CreateText(safeArea, "SkinsScreenTitle", Place::Zone({0.32f, 0.922f}, {0.68f, 0.988f}), "SKINS", 34.0f,
                   UiTheme::BronzeBright, TextAlign::Center, TextStyle::GoldHeader)
        .SetSpacing(9.0f)
        .SetAutoSize(20.0f, 36.0f);
    _ui.CreateText(safeArea, "StageHint", Place::Zone({0.62f, 0.916f}, {0.968f, 0.954f}),
                   "DRAG TO ROTATE  •  [← / →] BROWSE  •  [ESC] BACK", 12.0f, UiTheme::ParchmentMuted.WithAlpha(0.8f),
                   TextAlign::Right, TextStyle::Bold)
        .SetSpacing(1.4f)
        .FitOneLine(9.5f, 12.5f);
    return back;
}

void SkinsGalleryUI::BuildCarousel(UiNode& safeArea) {
    UiNode& rail = safeArea.Add("SkinsCarouselRail", Place::Zone({0.11f, 0.036f}, {0.89f, 0.292f}));
    BuildArrow(rail, "CarouselPrevBtn", Place::Zone({0.0f, 0.24f}, {0.055f, 0.76f}), "‹", -1);
    BuildArrow(rail, "CarouselNextBtn", Place::Zone({0.945f, 0.24f}, {1.0f, 0.76f}), "›", 1);

    constexpr StackLayout Row{.Axis = StackAxis::Horizontal, .Padding = {8.0f, 8.0f, 8.0f, 8.0f}, .Spacing = 18.0f};
    auto& cards = rail.Add<UiStack>("CarouselCards", Place::Zone({0.065f, 0.02f}, {0.935f, 0.98f}), Row);
    for (const SkinDefinitionRef& skin : ListedSkins(_services.Catalog)) {
        auto& card = cards.Add<SkinCard>("SkinCard_" + skin->SkinId, Place::Item(0.0f, 1.0f), _ui, *skin,
                                         [this, index = CardCount()] { BrowseTo(index); });
        _entries.push_back({skin, &card});
    }
}

void SkinsGalleryUI::BuildArrow(UiNode& rail, std::string_view name, const Place& place, std::string_view glyph,
                                int step) {
    UiButton& arrow = CreateGalleryButton(_ui, rail, name, place, {0.68f, 0.05f}, 1.08f,
                                          [this, step] { FocusSkinAtIndex(_focusedIndex + step); });
    arrow.SetNavigation(NavigationMode::None);
    CreateGalleryLabel(_ui, arrow, "Glyph", glyph, 38.0f, UiTheme::BronzeBright);
}

void SkinsGalleryUI::FocusSkinAtIndex(int index) {
    // Keeps a count of zero out of the modulo below.
    if (_entries.empty()) {
        return;
    }
    // Wraps at both ends, so callers may pass one step too far: with five cards, -1 becomes 4 and
    // 5 becomes 0.
    _focusedIndex = Modulo(index, CardCount());
    Refresh();
    // Even while it is greyed out: a submit on a locked skin should do nothing, rather than press something else.
    System().Focus().Set(&_details->EquipButton());
}

// For keys, the gamepad and cards, which rely on this sound. Opening the gallery focuses a skin
// without it.
void SkinsGalleryUI::BrowseTo(int index) {
    _ui.Sounds().Play(BrowseSound);
    FocusSkinAtIndex(index);
}

// Brings the cards, the pane and the stage in line with the progression and the focus in one pass.
// Call it after a change to either; the captions are made anew, so no old status can linger on a
// card.
void SkinsGalleryUI::Refresh() {
    const Persistence::SkinProgressionRuntime& progression = _services.Progression;
    const SkinDefinitionRef focused = FocusedSkin();
    for (const auto& [skin, card] : _entries) {
        const SkinCaptions captions = SkinCaptions::Of(*skin, progression.GetSkinAccessStatus(*skin),
                                                       progression.FormatMilestoneProgressLabel(*skin));
        card->Show(captions, skin == focused);
        if (skin == focused) {
            _details->Show(captions);
            // Darkening follows ownership, so milestone, code and unreleased skins are all shown
            // dim. The tint on the next line uses the same flag and has to stay in step with it.
            _stage.PreviewSkin(skin->SkinId, !captions.IsOwned);
            _preview->SetColor(captions.IsOwned ? Colors::White : LockedPreviewTint);
        }
    }
}

// The refusal sound belongs to the click alone: code that calls `TryEquipFocusedSkin` directly
// gets only false.
void SkinsGalleryUI::HandleEquipClicked() {
    if (!TryEquipFocusedSkin()) {
        _ui.Sounds().Play(RefusalSound);
    }
}

} // namespace Tarnwick::UI
