#pragma once

#include "player/ChampionServices.h"
#include "skins/SkinAssetTypes.h"
#include "ui/toolkit/UiFactory.h"

#include <vector>

namespace Tarnwick::Engine {
class SceneObject;
}

namespace Tarnwick::UI {

class SkinCard;
class SkinDetailsPane;
class SkinsGalleryStage;

/// The page on which the player browses and equips the champion's skins, to be stretched over the canvas. It starts
/// hidden. Left and right always browse; up and down move between EQUIP, RECALL and BACK.
class SkinsGalleryUI : public UiImage {
public:
    /// The preview's stage is built under `host`, which must last as long as the screen.
    SkinsGalleryUI(const UiSeat& seat, UiFactory& ui, Engine::SceneObject& host,
                   const Player::ChampionServices& services, OnClick onClose);

    bool IsOpen() const { return IsActive(); }
    /// On the selected skin.
    void Open();
    /// Does nothing unless it is open.
    void Close();

    /// Ignores case. False, with no change, when no card has that id.
    bool FocusSkinById(std::string_view skinId);
    void FocusNext() { FocusSkinAtIndex(_focusedIndex + 1); }
    void FocusPrevious() { FocusSkinAtIndex(_focusedIndex - 1); }
    /// False for a skin that the player does not own.
    bool TryEquipFocusedSkin();

    int CardCount() const { return static_cast<int>(_entries.size()); }
    int FocusedSkinIndex() const { return _focusedIndex; }
    /// Null when there are no skins.
    Core::Skins::SkinDefinitionRef FocusedSkin() const;
    SkinsGalleryStage& Stage() const { return _stage; }
    const std::string& DisplayedStatusText() const;
    const std::string& DisplayedRequirementText() const;
    const std::string& DisplayedProgressText() const;
    bool IsEquipButtonInteractable() const;

    void Update(const UiTime&) override;

private:
    struct Entry {
        Core::Skins::SkinDefinitionRef Skin;
        SkinCard* Card;
    };

    void BuildScenery();
    UiButton& BuildHeader(UiNode& safeArea);
    void BuildCarousel(UiNode& safeArea);
    void BuildArrow(UiNode& rail, std::string_view name, const Place& place, std::string_view glyph, int step);
    void FocusSkinAtIndex(int index);
    /// The same at the player's wish, with a click.
    void BrowseTo(int index);
    void Refresh();
    void HandleEquipClicked();

    UiFactory& _ui;
    Player::ChampionServices _services;
    OnClick _onClose;
    SkinsGalleryStage& _stage;
    UiImage* _preview = nullptr;
    SkinDetailsPane* _details = nullptr;
    std::vector<Entry> _entries;
    int _focusedIndex = 0;
};

} // namespace Tarnwick::UI
