/*
 * Shows floating texts from a pool of world-space text objects. Spawn rents an entry, sets its
 * text, look and starting point and draws it once; Update then ages the entries, and Draw works
 * out fade, height and facing from the clock alone.
 */
#include "vfx/combat/DamageNumberPool.h"

#include "base/Random.h"
#include "core/ArtBible.h"
#include "core/Ease.h"
#include "core/FrameOrder.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Tarnwick::VFX {
namespace {

constexpr float LifeSeconds = 0.62f;
constexpr float RiseMetres = 1.45f;
constexpr float FadeStart = 0.6f;

struct TextLook {
    Color Tint;
    float FontSize = 4.8f;
};

constexpr TextLook LookOf(DamageNumberStyle style) {
    constexpr float Emphatic = 6.5f;
    switch (style) {
    case DamageNumberStyle::Gloom: return {Core::ArtBible::GloomMagenta, Emphatic};
    case DamageNumberStyle::Crit: return {Core::ArtBible::DoomCyan, Emphatic};
    case DamageNumberStyle::Heal: return {Core::ArtBible::HealthGreen};
    case DamageNumberStyle::Gold: return {Core::ArtBible::GoldCoin};
    case DamageNumberStyle::Normal: break;
    }
    // Normal ends up here, as would a value outside the enum.
    return {Core::ArtBible::UiTextLight};
}

} // namespace

DamageNumberPool::DamageNumberPool(Engine::SceneObject& object) : Component(object, Core::FrameOrder::EffectPools) {}

void DamageNumberPool::Spawn(Vec3 worldPosition, std::string_view text, DamageNumberStyle style) {
    if (!_numbersEnabled || _entries.Count() >= MaxTexts) {
        return;
    }
    Entry& entry =
        _entries.Rent([this] { return Entry{&Object().CreateChild("DmgNum").AddComponent<Engine::WorldText>()}; });
    const TextLook look = LookOf(style);
    entry.Text->SetText(text);
    entry.Text->SetFontSize(look.FontSize);
    entry.Text->SetColor(look.Tint);

    Random& random = GetContext().Random;
    // The random offset keeps texts spawned at the same spot from covering one another exactly.
    entry.Start = worldPosition + Vec3{random.Range(-0.5f, 0.5f), 1.4f, random.Range(-0.3f, 0.3f)};
    entry.Clock = {LifeSeconds};
    // Places the text at once, so that it does not appear where its last use ended.
    entry.Draw();
}

void DamageNumberPool::Update() {
    _entries.Step(GetTime().UnscaledDeltaTime());
}

void DamageNumberPool::Entry::SetShown(bool shown) const {
    Text->Object().SetActive(shown);
}

void DamageNumberPool::Entry::Draw() const {
    const float progress = Clock.Progress();
    // Only alpha is replaced, so the tint set by Spawn survives. At progress 0.8 the alpha is 0.5.
    Text->SetColor(Text->GetColor().WithAlpha(1.0f - InverseLerp(FadeStart, 1.0f, progress)));
    Text->GetTransform().SetPosition(Start + Axis::Up * (RiseMetres * Core::Ease::OutCubic(progress)));
    if (const Engine::Camera* camera = Text->GetContext().Render.MainCamera()) {
        // Sharing the camera's rotation keeps the text parallel to the screen. Without a main
        // camera it keeps the rotation it had.
        Text->GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
}

} // namespace Tarnwick::VFX
