// What every shader can use: the camera and the light of the view being drawn, and colour conversions.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

// Mirrors FrameUniforms in FrameUniforms.h. Colours are in linear light.
layout(std140) uniform Frame {
    mat4 uView;
    mat4 uViewProjection;
    mat4 uInverseViewProjection;
    vec4 uScreen; // width, height and their reciprocals

    vec3 uCameraPosition;
    float uTime; // scaled seconds
    vec3 uCameraForward;
    float uUnscaledTime;
    vec3 uSunDirection; // towards the sun
    float uViewHeight;  // metres from the bottom of the view to its top, one metre from the camera
    vec3 uSunColor;
    float uNearClip;
    vec3 uAmbientSky;
    float uFogStart;
    vec3 uAmbientEquator;
    float uFogPerMetre;
    vec3 uAmbientGround;
    float uShadowFadeStart;
    vec3 uFogColor;
    float uShadowFadePerMetre;

    mat4 uShadowRotation; // world to light space
    vec4 uCascades[4];    // centre in light space, width
    vec4 uCascadeStarts;
    vec4 uShadowParams;   // 1 / resolution, depth bias and normal bias in texels, 1 / depth range

    vec4 uPointLightPositions[4]; // w is 1 / range squared
    vec4 uPointLightColors[4];

    vec4 uProbeCenter; // w is the intensity
    vec4 uProbeExtents;
};

const float Pi = 3.14159265;
const float Tau = 6.28318531;

#define Saturate(value) clamp(value, 0.0, 1.0)

float MaxOf(vec3 v) { return max(v.x, max(v.y, v.z)); }
float Luminance(vec3 color) { return dot(color, vec3(0.2126, 0.7152, 0.0722)); }
vec3 SafeNormalize(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-24)); }

// A colour brighter than 1 is an ordinary colour times an intensity, and only the colour is decoded.
vec3 SrgbToLinear(vec3 color) {
    float intensity = max(MaxOf(color), 1.0);
    color = max(color, 0.0) / intensity;
    return mix(color / 12.92, pow((color + 0.055) / 1.055, vec3(2.4)), step(0.04045, color)) * intensity;
}

vec3 LinearToSrgb(vec3 color) {
    color = max(color, 0.0);
    return mix(color * 12.92, 1.055 * pow(color, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, color));
}

// Reads a colour map. Maps of other data are read with texture().
vec4 SampleColor(sampler2D map, vec2 uv) {
    vec4 texel = texture(map, uv);
    // A fit of the sRGB curve: this runs for every pixel, and a power is dear on a software renderer.
    texel.rgb *= texel.rgb * (texel.rgb * (texel.rgb * -0.1406 + 0.6328) + 0.4536) + 0.0542;
    return texel;
}

// Turns a shader's colour with straight alpha into what the blend mode expects.
vec4 PrepareForBlend(vec4 color) {
    float alpha = Saturate(color.a);
#if defined(BLEND_ALPHA)
    return vec4(color.rgb * alpha, alpha);
#elif defined(BLEND_ADDITIVE)
    return vec4(color.rgb * max(color.a, 0.0), 0.0);
#elif defined(BLEND_MULTIPLY)
    return vec4(mix(vec3(1.0), color.rgb, alpha), 0.0);
#elif defined(BLEND_PREMULTIPLIED)
    return vec4(color.rgb, alpha);
#else
    return vec4(color.rgb, 1.0);
#endif
}
