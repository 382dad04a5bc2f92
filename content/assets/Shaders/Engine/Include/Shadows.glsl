// The sun's shadow. SHADOW_TAPS is the side of the filter's grid, and 0 where no shadow is received.

#if SHADOW_TAPS > 0 && defined(FRAGMENT)

uniform highp sampler2DArrayShadow uShadowMap;

float FilterShadow(vec3 at, float cascade) {
    float sum = 0.0;
    float total = 0.0;
    for (int y = 0; y < SHADOW_TAPS; ++y) {
        for (int x = 0; x < SHADOW_TAPS; ++x) {
            vec2 offset = vec2(x, y) - 0.5 * float(SHADOW_TAPS - 1);
            vec2 tent = 0.5 * float(SHADOW_TAPS + 1) - abs(offset);
            sum += tent.x * tent.y * texture(uShadowMap, vec4(at.xy + offset * uShadowParams.x, cascade, at.z));
            total += tent.x * tent.y;
        }
    }
    return sum / total;
}

// 1 in sunlight, 0 in shadow.
float SunShadow(vec3 position, vec3 normal) {
    float depth = ViewDepth(position);
    vec4 cascade = uCascades[0];
    float layer = 0.0;
    for (int i = 1; i < SHADOW_CASCADES; ++i) {
        bool isBeyond = depth > uCascadeStarts[i];
        cascade = isBeyond ? uCascades[i] : cascade;
        layer = isBeyond ? float(i) : layer;
    }
    position += (uSunDirection * uShadowParams.y + normal * uShadowParams.z) * cascade.w * uShadowParams.x;
    vec3 fromCenter = mat3(uShadowRotation) * position - cascade.xyz;
    vec3 at = vec3(fromCenter.xy / cascade.w, fromCenter.z * uShadowParams.w) + 0.5;
    return mix(FilterShadow(at, layer), 1.0, Saturate((depth - uShadowFadeStart) * uShadowFadePerMetre));
}

#else

float SunShadow(vec3 position, vec3 normal) { return 1.0; }

#endif
