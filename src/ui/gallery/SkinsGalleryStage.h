#pragma once

#include "engine/scene/Component.h"
#include "player/ChampionServices.h"
#include "ui/gallery/GallerySet.h"

#include <memory>
#include <string>

namespace Tarnwick::Engine {
class Texture;
}

namespace Tarnwick::Player {
class ZarnAnimationDriver;
class ZarnRecallController;
class ZarnSkinBinding;
} // namespace Tarnwick::Player

namespace Tarnwick::UI {

/// A champion on a turntable, far under the arena, filmed into a texture for the gallery. He is dressed as the
/// champion in play is, so a preview also puts its skin's effect theme and sounds in force until `HideAndRelease`.
class SkinsGalleryStage final : public Engine::Component {
public:
    static constexpr Vec3 StageWorldOrigin{0.0f, -140.0f, 0.0f};
    /// Towards the camera, and a little to one side.
    static constexpr float RestingYaw = 198.0f;

    /// Starts hidden.
    SkinsGalleryStage(Engine::SceneObject& object, const Player::ChampionServices& services);

    /// With the turntable at rest.
    void Show();
    /// Locked and unreleased skins are mounted too. One that cannot be gives way to the baseline.
    void PreviewSkin(std::string_view skinId, bool isLockedDarkened);
    /// Starts the recall, or stops the one that is playing. True when it started; a locked skin refuses.
    bool TryPreviewRecall();
    /// The turntable eases after it.
    void AddYawDelta(float degrees) { _targetYaw += degrees; }
    /// The turntable eases back to rest; the camera never moves.
    void ResetCameraYaw() { _targetYaw = RestingYaw; }
    /// Lets go of the previewed skin's assets, and restores the selected skin's theme and sounds.
    void HideAndRelease();

    /// Transparent wherever the stage draws nothing.
    const std::shared_ptr<const Engine::Texture>& PreviewTexture() const { return _preview; }
    const std::string& PreviewedSkinId() const;
    bool IsLockedVisual() const { return _locked; }
    bool IsRecallPreviewActive() const;
    /// The preview actor's own, not the champion's in play.
    Player::ZarnSkinBinding& PreviewBinding() const { return _binding; }

private:
    void Update() override;
    bool Mount(std::string_view skinId);
    /// So that a new model stands posed in the frame in which it is mounted.
    void SampleIdleImmediately();
    void TurnTo(float yaw);

    Player::ChampionServices _services;
    Engine::SceneObject& _root;
    std::shared_ptr<const Engine::Texture> _preview;
    GallerySet _set;
    Engine::SceneObject& _turntable;
    Player::ZarnSkinBinding& _binding;
    Player::ZarnAnimationDriver& _animation;
    Player::ZarnRecallController& _recall;
    float _yaw = RestingYaw;
    float _targetYaw = RestingYaw;
    bool _locked = false;
};

} // namespace Tarnwick::UI
