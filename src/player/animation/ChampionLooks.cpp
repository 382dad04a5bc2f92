/*
 * Turns the ult, doom and brush states into shader properties on the model's submesh slots and on
 * the ground ring. Each setter stores its flag and calls the matching writers, which find their
 * slots by role. Because the flags are kept here, Rebind can replay them on a new model and
 * ApplyTheme can restore the ring after clearing it. The recall prop works differently: it swaps a
 * slot's material and is forgotten on Rebind.
 */
#include "player/animation/ChampionLooks.h"

#include "core/ArtBible.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "player/animation/LookProps.h"
#include "player/skin/ChampionModel.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"
#include "vfx/combat/ZarnShaderProps.h"

namespace Tarnwick::Player {
namespace {

using Core::Skins::SkinRenderingConfig;
using Core::Skins::SkinSubmeshRole;
using Engine::PropertyBlock;
namespace Props = VFX::ZarnShaderProps;

// WriteStealth always writes a whole set, so no value of the other state lingers.
struct BodyLook {
    Color Base;
    Color Rim;
    float RimStrength;
};

constexpr BodyLook RestingBody{{1.05f, 1.05f, 1.06f}, {0.62f, 0.64f, 0.78f}, 0.08f};
constexpr BodyLook BodyInBrush{{0.62f, 0.72f, 0.88f}, {0.28f, 0.86f, 0.72f}, 0.42f};

// For a skin whose profile leaves a colour unset.
constexpr Color ZarnShadowRestingRimColor{0.42f, 0.24f, 0.82f};
constexpr Color ZarnEyeRestingColor{1.38f, 1.68f, 2.4f};
constexpr Color ZarnEyeDoomColor{0.65f, 2.25f, 2.55f};
constexpr Color ZarnUltActiveColor{0.68f, 0.34f, 1.0f, 0.85f};

constexpr float ShadowRestingRimStrength = 0.32f;
constexpr float ShadowDoomRimStrength = 0.42f;
constexpr float MinUltAlpha = 0.85f;
constexpr float RingInkAlpha = 0.44f;

} // namespace

ChampionLooks::ChampionLooks(const Engine::SceneObject& champion) {
    // Looked up once, so the ring must already be a child of the champion. Rebind does not search
    // for it again.
    if (const Engine::SceneObject* ring = champion.FindChild("GroundIndicator")) {
        _groundRing = ring->GetComponent<Engine::Renderer>();
    }
}

void ChampionLooks::Rebind(const ChampionModel& model) {
    _renderer = model.PrimaryRenderer;
    _profile = model.Profile;
    _recallPropActive = false;
    _slots.clear();
    for (const Core::Skins::ResolvedSubmeshSlot& slot : model.PrimaryPlan.Slots) {
        // Slots that the plan does not know are left out, so none of the writers touch them.
        if (slot.IsKnown && _renderer) {
            const auto index = static_cast<std::size_t>(slot.SlotIndex);
            // Whatever the renderer carries now is what SetRecallProp later restores, so the
            // model's own materials must be in place at this point.
            _slots.push_back({.Index = index, .Role = slot.Role, .OwnMaterial = _renderer->GetMaterial(index)});
        }
    }
    // The new renderer has not received the current states, and the setters for doom and brush
    // would skip an unchanged value, so everything is written here.
    WriteUlt();
    WriteDoom();
    WriteStealth();
    WriteRingFactors();
}

void ChampionLooks::ApplyTheme(const VFX::SkinVfxThemeSnapshot& theme) {
    if (!_groundRing) {
        return;
    }
    PropertyBlock& block = _groundRing->Properties();
    // This also wipes the doom and stealth factors, which is why WriteRingFactors has to follow. A
    // vanilla theme sets no colours, leaving those of the ring's material.
    block.Clear();
    if (!theme.IsVanilla) {
        block.SetColor(Props::BaseColor, theme.Palette.GroundRingBase);
        block.SetColor(LookProps::AccentColor, theme.Palette.GroundRingDoom);
        block.SetColor(LookProps::DoomColor, theme.Palette.GroundRingDoom);
        block.SetColor(LookProps::StealthColor, theme.Palette.GroundRingStealth);
        block.SetColor(Props::InkColor, theme.Palette.InkDark.WithAlpha(RingInkAlpha));
    }
    WriteRingFactors();
}

void ChampionLooks::SetUltActive(bool active) {
    _ultActive = active;
    WriteUlt();
}

void ChampionLooks::SetDoomReady(bool ready) {
    // The exchange stores the new state before the writers read it, and yields the old one for the
    // comparison.
    if (std::exchange(_doomReady, ready) != ready) {
        WriteDoom();
        WriteRingFactors();
    }
}

void ChampionLooks::SetInBrush(bool inBrush) {
    if (std::exchange(_inBrush, inBrush) != inBrush) {
        WriteStealth();
        WriteRingFactors();
    }
}

bool ChampionLooks::SetRecallProp(const Core::Skins::MaterialRef& material) {
    _recallPropActive = false;
    for (const Slot& slot : _slots) {
        if (slot.Role == SkinSubmeshRole::RecallProp && _renderer) {
            _renderer->SetMaterial(material ? material : slot.OwnMaterial, slot.Index);
            // Set only when a prop slot was found, so a model without one reports false even for a
            // valid material.
            _recallPropActive = material != nullptr;
        }
    }
    return _recallPropActive;
}

template <class Writer>
void ChampionLooks::WriteSlots(SkinSubmeshRole role, Writer write) {
    // Writers set single properties and do not clear the block, so what another writer put on the
    // same slot remains.
    for (const Slot& slot : _slots) {
        if (slot.Role == role && _renderer) {
            write(_renderer->SlotProperties(slot.Index));
        }
    }
}

Color ChampionLooks::ProfileColor(Color SkinRenderingConfig::*field, Color fallback) const {
    // An alpha of 0.01 or less counts as unset and selects the fallback, as does a missing
    // profile.
    return _profile && (_profile->RenderingConfig.*field).A > 0.01f ? _profile->RenderingConfig.*field : fallback;
}

void ChampionLooks::WriteUlt() {
    const Color tint = ProfileColor(&SkinRenderingConfig::UltActiveTintColor, ZarnUltActiveColor);
    WriteSlots(SkinSubmeshRole::UltForm, [&](PropertyBlock& block) {
        // While active, alpha is at least 0.85: a profile tint of 0.4 is raised to 0.85, and one
        // of 0.9 stays. Inactive, it is 0 and the colour is kept.
        block.SetColor(Props::BaseColor, tint.WithAlpha(_ultActive ? std::max(tint.A, MinUltAlpha) : 0.0f));
    });
}

void ChampionLooks::WriteDoom() {
    const Color rim = _doomReady ? ProfileColor(&SkinRenderingConfig::ShadowDoomRimColor, Core::ArtBible::DoomCyan)
                                 : ProfileColor(&SkinRenderingConfig::ShadowRestingRimColor, ZarnShadowRestingRimColor);
    WriteSlots(SkinSubmeshRole::Shadow, [&](PropertyBlock& block) {
        block.SetColor(Props::RimColor, rim);
        block.SetFloat(LookProps::RimStrength, _doomReady ? ShadowDoomRimStrength : ShadowRestingRimStrength);
        block.SetColor(Props::EmissionColor, Colors::Black);
        block.SetFloat(LookProps::DoomFactor, LookProps::Factor(_doomReady));
    });

    const Color eyes = _doomReady ? ProfileColor(&SkinRenderingConfig::EyeDoomColor, ZarnEyeDoomColor)
                                  : ProfileColor(&SkinRenderingConfig::EyeRestingColor, ZarnEyeRestingColor);
    WriteSlots(SkinSubmeshRole::EyeActive, [&](PropertyBlock& block) {
        block.SetColor(Props::BaseColor, eyes);
        block.SetFloat(LookProps::DoomFactor, LookProps::Factor(_doomReady));
    });
}

void ChampionLooks::WriteStealth() {
    const BodyLook& body = _inBrush ? BodyInBrush : RestingBody;
    WriteSlots(SkinSubmeshRole::Body, [&](PropertyBlock& block) {
        block.SetColor(Props::BaseColor, body.Base);
        block.SetColor(Props::RimColor, body.Rim);
        block.SetFloat(LookProps::RimStrength, body.RimStrength);
    });
    // These roles take only the factor here, because their colours belong to WriteDoom and the two
    // states can hold at once.
    for (const SkinSubmeshRole role : {SkinSubmeshRole::Shadow, SkinSubmeshRole::EyeActive}) {
        WriteSlots(
            role, [&](PropertyBlock& block) { block.SetFloat(LookProps::StealthFactor, LookProps::Factor(_inBrush)); });
    }
}

void ChampionLooks::WriteRingFactors() {
    if (_groundRing) {
        _groundRing->Properties().SetFloat(LookProps::DoomFactor, LookProps::Factor(_doomReady));
        _groundRing->Properties().SetFloat(LookProps::StealthFactor, LookProps::Factor(_inBrush));
    }
}

} // namespace Tarnwick::Player
