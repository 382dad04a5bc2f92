// The two tones that everything in the world is lit with.
@global vector _QuarnAtmoLightTint = 1 1 1 0 // w is 1 while the atmosphere sets the light
@global vector _QuarnAtmoShadowTint = 0.76 0.78 0.88 0

#include "Engine/Include/Lighting.glsl"

vec3 LitTone() {
    vec3 atmosphere = _QuarnAtmoLightTint.rgb * _QuarnAtmoLightTint.rgb * 1.08;
    return mix(0.78 * uSunColor + 0.2 * uAmbientSky, atmosphere, _QuarnAtmoLightTint.w);
}

// Shade leans to violet and is warmed from below by the ground, so that it never looks merely dark.
vec3 ShadeTone(vec3 normal) {
    vec3 atmosphere = _QuarnAtmoShadowTint.rgb * _QuarnAtmoShadowTint.rgb * (0.9 + 0.12 * normal.y);
    vec3 tone = mix(0.5 * (AmbientLight(normal) + uAmbientSky), atmosphere, _QuarnAtmoLightTint.w);
    return tone * (vec3(1.0, 0.98, 1.16) + vec3(0.3, 0.18, 0.0) * Saturate(-normal.y));
}
