/*
 * Runs the small 3D scene behind the gallery: a camera that films into a texture, the lamps and
 * seal, and a champion on a turntable. `PreviewSkin` mounts a skin, poses it and lights the set in
 * its colours; `Update` then turns the table and advances either the recall or the idle. Mounting
 * also changes the effect theme and sounds that the whole game shares, so each preview has to end
 * in `HideAndRelease`, which puts the selected skin's back. All of the scene hangs under `_root`,
 * and switching that off stops the work in `Update`.
 */
#include "ui/gallery/SkinsGalleryStage.h"

#include "audio/AudioManager.h"
#include "core/ArtBible.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/recall/ZarnRecallController.h"
#include "player/skin/ZarnSkinBinding.h"
#include "skins/CharacterSkinCatalog.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"

namespace Tarnwick::UI {
namespace {

using Core::Skins::BaselineSkinId;
using Palette = Core::Skins::SkinVfxPalette;

// 1440 by 1080 is 4:3, the shape of the window that `SkinsGalleryUI::BuildScenery` stretches the
// texture over. If one changes without the other, the champion is distorted.
constexpr int PreviewWidth = 1440;
constexpr int PreviewHeight = 1080;
constexpr int PreviewSamples = 4;

/// At this size the tallest staff stays in the picture, and the hound on the pedestal.
constexpr float ActorScale = 0.76f;
constexpr float RecallSeconds = 4.0f;
constexpr float TurnRate = 10.0f;
// A frame that takes 0.3 seconds, as one that loads a skin may, moves the stage on by only 0.05,
// so neither the turntable nor a recall leaps ahead.
constexpr float LongestStep = 0.05f;

/// Returns the texture that it films into.
std::shared_ptr<const Engine::Texture> BuildCamera(Engine::SceneObject& root) {
    const auto target = Engine::Texture::CreateRenderTarget(PreviewWidth, PreviewHeight, PreviewSamples);
    target->SetName("RT_SkinsGalleryPreview");

    auto& camera = root.CreateChild("SkinsGalleryCamera").AddComponent<Engine::Camera>();
    camera.GetTransform().SetLocalPosition({0.18f, 1.1f, -5.05f});
    camera.GetTransform().SetLocalRotation(Euler(4.5f, -2.0f, 0.0f));
    camera.FieldOfView = 31.0f;
    camera.NearClip = 0.1f;
    camera.FarClip = 24.0f;
    camera.Background = Colors::Clear;
    camera.DrawsSky = false;
    camera.DrawsShadows = false;
    camera.AllowsHdr = false;
    camera.PostProcessing = false;
    camera.Target = target;
    return target;
}

} // namespace

// The order of the members in the header matters: `_root` comes before all that is built under it,
// `_binding` before the driver on the same object, and both before the recall controller that
// takes them. Moving the root afterwards carries the children along, since they are placed
// relative to it.
SkinsGalleryStage::SkinsGalleryStage(Engine::SceneObject& object, const Player::ChampionServices& services)
    : Component(object), _services(services), _root(object.CreateChild("SkinsGallery3DStageRoot")),
      _preview(BuildCamera(_root)), _set(_root), _turntable(_root.CreateChild("ZarnTurntable")),
      _binding(_turntable.CreateChild("ZarnGalleryPreviewActor").AddComponent<Player::ZarnSkinBinding>(services)),
      _animation(_binding.Object().AddComponent<Player::ZarnAnimationDriver>(services)),
      _recall(_binding.Object().AddComponent<Player::ZarnRecallController>(services, _animation, _binding)) {
    _root.GetTransform().SetPosition(StageWorldOrigin);
    _turntable.GetTransform().SetLocalPosition({0.0f, 0.012f, 0.0f});
    _turntable.GetTransform().SetLocalScale(ActorScale);
    _root.SetActive(false);
}

void SkinsGalleryStage::Show() {
    _root.SetActive(true);
    // Both angles are set, so the stage opens at rest instead of easing in from where the last
    // visit left it.
    _targetYaw = RestingYaw;
    TurnTo(RestingYaw);
}

void SkinsGalleryStage::PreviewSkin(std::string_view skinId, bool isLockedDarkened) {
    _root.SetActive(true);
    _locked = isLockedDarkened;
    // Stopped before the model changes, so that a recall begun on the old skin does not run on
    // with the new one.
    _recall.CancelRecall("preview_switch");
    _services.Audio.SetSuppressGameplaySfx(true);
    if (!Mount(skinId)) {
        Mount(BaselineSkinId);
    }
    _animation.StartMenuIdle();
    SampleIdleImmediately();

    // Read only after mounting, so the lamps match the skin that really stands there, which may be
    // the baseline.
    const VFX::SkinVfxThemeSnapshot& theme = _binding.ActiveVfxTheme();
    _set.Dress({.Primary = theme.Pick(Core::ArtBible::ShadowPurple, &Palette::PrimaryMagic),
                .Secondary = theme.Pick(Core::ArtBible::DoomCyan, &Palette::DoomHighlight)},
               _locked);
}

bool SkinsGalleryStage::TryPreviewRecall() {
    if (_locked) {
        return false;
    }
    if (_recall.IsActive()) {
        _recall.CancelRecall("toggle_off");
        _animation.StartMenuIdle();
        return false;
    }
    return _recall.TryStartRecall(RecallSeconds);
}

void SkinsGalleryStage::HideAndRelease() {
    _recall.CancelRecall("gallery_closed");
    // Mounting the baseline takes the previewed skin off the actor, so that the unloading at the
    // end can find its assets unused. This is skipped when the baseline is already on.
    if (!Text::EqualsIgnoreCase(_binding.MountedSkinId(), BaselineSkinId)) {
        Mount(BaselineSkinId);
    }
    _root.SetActive(false);

    // Has to follow the mount above, which puts the baseline's own theme and sounds in force. If
    // no valid skin resolves, those stay.
    if (const Core::Skins::ResolvedCharacterSkin selected = _services.Catalog.ResolveActiveSkin(); selected.IsValid()) {
        _services.Themes.PublishActiveZarnTheme(selected, selected.Vfx());
        _services.Audio.ApplySkinAudioProfile(selected, selected.Audio());
    }
    _services.Loader.UnloadUnusedSkinAssetsIfNeeded();
}

const std::string& SkinsGalleryStage::PreviewedSkinId() const {
    return _binding.MountedSkinId();
}

bool SkinsGalleryStage::IsRecallPreviewActive() const {
    return _recall.IsActive();
}

void SkinsGalleryStage::Update() {
    if (!_root.IsActive()) {
        return;
    }
    // Unscaled time keeps the stage moving while the game's own clock is slowed or stopped.
    const float dt = std::min(GetTime().UnscaledDeltaTime(), LongestStep);
    // Each frame covers a share of the angle that is left: with a factor of 0.2, a yaw of 198 on
    // its way to 208 moves to 200. Neither angle is wrapped at 360, so a reset after two full
    // turns winds back through both.
    TurnTo(Lerp(_yaw, _targetYaw, DampFactor(TurnRate, dt)));
    _set.Tick(dt);
    // Only one of the two drives the champion in a frame; the idle waits until the recall is over.
    if (_recall.IsActive()) {
        _recall.TickRecall(dt);
    } else {
        _animation.UpdateLocomotion(0.0f, false);
    }
}

bool SkinsGalleryStage::Mount(std::string_view skinId) {
    return _binding.ApplySkinById(skinId, {.BypassUnlockCheck = true});
}

void SkinsGalleryStage::SampleIdleImmediately() {
    // The model that was replaced is still there, inactive, until the frame ends.
    auto* player = _binding.Object().GetComponentInChildren<Engine::AnimationPlayer>(Engine::Search::ActiveOnly);
    if (player == nullptr) {
        return;
    }
    // The first of the two that the player has is looped, started and sampled at once, and the
    // search ends. If it has neither, the pose is left as it is.
    for (const std::string_view idle : {"Idle_Loop", "Idle_Hold"}) {
        if (Engine::ClipState* clip = player->FindState(_animation.ResolveClipName(idle).value_or(""))) {
            clip->Wrap = Engine::ClipWrap::Loop;
            player->Play(clip->Name());
            player->Sample();
            return;
        }
    }
}

void SkinsGalleryStage::TurnTo(float yaw) {
    _yaw = yaw;
    _turntable.GetTransform().SetLocalRotation(Euler(0.0f, yaw, 0.0f));
}

} // namespace Tarnwick::UI
