/*
 * Gathers the strings that tie the effect code to its content: shader property ids, shader names,
 * and the resource paths of materials, textures and meshes. Nothing here loads or checks anything.
 * A material path and a shader name are typically used together, the path to look for an authored
 * material and the name to build one when there is none. The compiler cannot notice a string that
 * no longer matches its asset, so a rename in the content has to be repeated here.
 */
#pragma once

#include "engine/render/PropertyId.h"

#include <string_view>

/// The names by which code reaches the effect shaders, their properties and their assets.
namespace Tarnwick::VFX::ZarnShaderProps {

// Each string must equal the property's name in the shader letter for letter, with its leading
// underscore. The constant's own name is free to differ, as only the string reaches the engine.
inline constexpr Engine::PropertyId BaseColor{"_BaseColor"};
inline constexpr Engine::PropertyId EmissionColor{"_EmissionColor"};
inline constexpr Engine::PropertyId CoreColor{"_CoreColor"};
inline constexpr Engine::PropertyId RimColor{"_RimColor"};
inline constexpr Engine::PropertyId RimIntensity{"_RimIntensity"};
inline constexpr Engine::PropertyId RimPower{"_RimPower"};
inline constexpr Engine::PropertyId EdgeSharpness{"_EdgeSharpness"};
inline constexpr Engine::PropertyId SecondaryColor{"_SecondaryColor"};
inline constexpr Engine::PropertyId Pulse{"_Pulse"};
inline constexpr Engine::PropertyId Alpha{"_Alpha"};
inline constexpr Engine::PropertyId EdgeColor{"_EdgeColor"};
inline constexpr Engine::PropertyId EdgeWidth{"_EdgeWidth"};
inline constexpr Engine::PropertyId Intensity{"_Intensity"};
inline constexpr Engine::PropertyId SwirlSpeed{"_SwirlSpeed"};
inline constexpr Engine::PropertyId PullSpeed{"_PullSpeed"};
inline constexpr Engine::PropertyId RingRadius{"_RingRadius"};
inline constexpr Engine::PropertyId EdgeIntensity{"_EdgeIntensity"};
inline constexpr Engine::PropertyId Flash{"_Flash"};
inline constexpr Engine::PropertyId TailFade{"_TailFade"};
inline constexpr Engine::PropertyId Dissolve{"_Dissolve"};
inline constexpr Engine::PropertyId CenterGlow{"_CenterGlow"};
inline constexpr Engine::PropertyId RuneIntensity{"_RuneIntensity"};
inline constexpr Engine::PropertyId Breakup{"_Breakup"};
inline constexpr Engine::PropertyId ShieldStyle{"_ShieldStyle"};
inline constexpr Engine::PropertyId DissolveEdgeColor{"_DissolveEdgeColor"};
inline constexpr Engine::PropertyId HitDir{"_HitDir"};
inline constexpr Engine::PropertyId GroundColor{"_GroundColor"};
inline constexpr Engine::PropertyId AuraStyle{"_AuraStyle"};
inline constexpr Engine::PropertyId Fade{"_Fade"};
inline constexpr Engine::PropertyId Progress{"_Progress"};
inline constexpr Engine::PropertyId InkColor{"_InkColor"};
inline constexpr Engine::PropertyId SecondaryMix{"_SecondaryMix"};
inline constexpr Engine::PropertyId ScrollSpeed{"_ScrollSpeed"};
inline constexpr Engine::PropertyId TileScale{"_TileScale"};
// Thickness, width and radius are separate properties despite their close names, and one cannot
// stand in for another.
inline constexpr Engine::PropertyId RingThickness{"_RingThickness"};
inline constexpr Engine::PropertyId RingWidth{"_RingWidth"};
inline constexpr Engine::PropertyId HeadFade{"_HeadFade"};
inline constexpr Engine::PropertyId EdgeRadius{"_EdgeRadius"};
inline constexpr Engine::PropertyId ArcTex{"_ArcTex"};

// These are full shader names, prefix included. ZarnVfxFactory::IsZarnShader compares the whole
// string, so a name that differs in one letter makes an authored material count as the wrong one,
// and TryCreateZarnMaterial then builds a new material instead of cloning it.
inline constexpr std::string_view ShaderProjectile = "Tarnwick/ZarnShadowProjectile";
inline constexpr std::string_view ShaderShield = "Tarnwick/ZarnShieldSphere";
inline constexpr std::string_view ShaderVoid = "Tarnwick/ZarnVoidGround";
inline constexpr std::string_view ShaderInkTrail = "Tarnwick/ZarnInkTrail";
inline constexpr std::string_view ShaderAuraVolumetricRibbon = "Tarnwick/AuraVolumetricRibbon";
inline constexpr std::string_view ShaderCombatArcRibbon = "Tarnwick/CombatArcRibbon";
inline constexpr std::string_view ShaderShockwaveRing = "Tarnwick/ZarnShockwaveRing";

// The first seven paths stand in the same order as the seven shader names above, one material for
// each. The last four, from MatParticle on, have no shader name in this list, so their users must
// bring one from elsewhere.
inline constexpr std::string_view MatProjectile = "VFX/Mat_ZarnShadowProj";
inline constexpr std::string_view MatShield = "VFX/Mat_ZarnShieldDome";
inline constexpr std::string_view MatVoid = "VFX/Mat_ZarnVoidGround";
inline constexpr std::string_view MatInkTrail = "VFX/Mat_ZarnInkTrail";
inline constexpr std::string_view MatAuraVolumetricRibbon = "VFX/Mat_AuraVolumetricRibbon";
inline constexpr std::string_view MatCombatArcRibbon = "VFX/Mat_CombatArcRibbon";
inline constexpr std::string_view MatShockwaveRing = "VFX/Mat_ZarnShockwaveRing";
inline constexpr std::string_view MatParticle = "VFX/Mat_VfxParticle";
inline constexpr std::string_view MatRing = "VFX/Mat_VfxRing";
inline constexpr std::string_view MatTrail = "VFX/Mat_VfxTrail";
inline constexpr std::string_view MatDecal = "VFX/Mat_VfxDecal";

// Resource paths are written without a file extension. The views point at string literals, which
// last for the whole run, so they may be kept without copying.
inline constexpr std::string_view TexCombatInkSplash = "VFX/Textures/Tex_VfxCombatInkSplash";
inline constexpr std::string_view TexCombatSparkNeedle = "VFX/Textures/Tex_VfxCombatSparkNeedle";
inline constexpr std::string_view TexChainArcRibbon = "VFX/Textures/Tex_VfxChainArcRibbon";

// Mesh paths follow the same form, but they must be loaded as meshes, since the type is chosen by
// the caller and not by the path.
inline constexpr std::string_view MeshAuraVolumetricRibbon = "VFX/Mesh_AuraVolumetricRibbon";
inline constexpr std::string_view MeshGloomSigil = "VFX/Mesh_GloomSigil";

} // namespace Tarnwick::VFX::ZarnShaderProps
