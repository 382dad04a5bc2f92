// The scene's linear fog.

float FogAmount(vec3 position) { return Saturate((distance(position, uCameraPosition) - uFogStart) * uFogPerMetre); }

// Surfaces sink into the fog's colour; those that add or multiply fade away instead.
vec4 ApplyFog(vec4 color, vec3 position) {
#if defined(BLEND_ADDITIVE) || defined(BLEND_MULTIPLY)
    return vec4(color.rgb, color.a * (1.0 - FogAmount(position)));
#elif defined(BLEND_PREMULTIPLIED)
    return vec4(mix(color.rgb, uFogColor * color.a, FogAmount(position)), color.a);
#else
    return vec4(mix(color.rgb, uFogColor, FogAmount(position)), color.a);
#endif
}
