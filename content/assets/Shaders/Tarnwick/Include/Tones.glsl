// The two tones that everything in the world is lit with.
#include "Engine/Include/Lighting.glsl"
#include "Tarnwick/Include/Weather.glsl"

vec3 LitTone() {
    vec3 atmosphere = _QuarnAtmoLightTint.rgb * _QuarnAtmoLightTint.rgb * 1.08;
    return mix(0.78 * uSunColor + 0.2 * uAmbientSky, atmosphere, _QuarnAtmoLightTint.w) + LightningColor * Lightning();
}

// Shade leans to violet and is warmed from below by the ground, so that it never looks merely dark.
vec3 ShadeTone(vec3 normal) {
    vec3 atmosphere = _QuarnAtmoShadowTint.rgb * _QuarnAtmoShadowTint.rgb * (0.9 + 0.12 * normal.y);
    vec3 tone = mix(0.5 * (AmbientLight(normal) + uAmbientSky), atmosphere, _QuarnAtmoLightTint.w);
    return tone * (vec3(1.0, 0.98, 1.16) + vec3(0.3, 0.18, 0.0) * Saturate(-normal.y));
}

// The sky as a wet surface mirrors it.
vec3 SkyTone() { return 0.55 * uAmbientSky + 0.16 * LitTone(); }

// What glows burns brighter as the day's exposure falls, and so keeps its bloom.
float GlowGain() { return 1.0 + 1.1 * Bioluminescence(); }
