// The champion's companion: wet ink, with currents and a few stars adrift in it. Both are fixed in the world, so they
// stream through the hound as it runs. Where other creatures are outlined in black, it is outlined in its rim colour.
@property color _RimColor = 0.42 0.24 0.82 1 instanced
@property float _RimStrength = 0.32 instanced
@property color _EmissionColor = 0 0 0 1 instanced
@property float _DoomFactor = 0 instanced
@property float _StealthFactor = 0 instanced
@global vector _QuarnToonInkParams = 1.2 0.022 1 1
@queue 2490
@stencil 4 always write

#include "Tarnwick/Include/Tones.glsl"
#include "Engine/Include/Noise.glsl"

vec3 RimLight() {
    float throb = 1.0 + _DoomFactor * (0.35 + 0.35 * sin(5.0 * uTime));
    return _RimColor.rgb * (3.0 * _RimStrength * throb) * (1.0 - 0.6 * _StealthFactor);
}

@fragment
float Currents(vec2 place) {
    float level = ValueNoise(place * 3.2 + vec2(0.0, 0.5 * uTime)) + 0.3 * ValueNoise(place * 7.0 - 0.4 * uTime);
    return smoothstep(0.035, 0.015, abs(level - 0.65));
}

float Stars(vec2 place) {
    vec2 grid = place * 11.0 + vec2(0.0, -0.6 * uTime);
    float luck = Hash(floor(grid));
    return step(0.8, luck) * smoothstep(0.14, 0.07, length(fract(grid) - 0.5)) * (0.6 + 0.4 * sin(3.0 * uTime + 90.0 * luck));
}

vec4 Frag() {
    vec3 normal = SafeNormalize(vNormal);
    vec3 toCamera = DirectionToCamera(vPosition);
    float edge = 1.0 - Saturate(dot(normal, toCamera));
    float lit = smoothstep(0.15, 0.25, dot(normal, uSunDirection));
    vec3 color = vColor.rgb * mix(mix(ShadeTone(normal), LitTone(), lit), vec3(1.15), 0.35 + 0.65 * vExtra.x);

    vec2 place = vPosition.xz + vec2(0.6, 0.9) * vPosition.y;
    float pooled = smoothstep(0.5, 0.9, normal.y) * smoothstep(0.05, 0.02, dot(vColor.rgb, vec3(0.33)));
    color += RimLight() * (0.3 * smoothstep(0.62, 0.7, edge) * smoothstep(-0.1, 0.3, normal.y) + 0.22 * pooled * Currents(place));
    color += (RimLight() + 0.35) * Stars(place) * pooled;
    return ApplyFog(vec4(color + _EmissionColor.rgb, 1.0), vPosition);
}

@pass Shadow

@pass QuarnToonInk
@cull front
@vertex
void Vert(inout Vertex v) {
    float width = 0.004 * sqrt(max(ViewDepth(v.Position), 0.0)) * _QuarnToonInkParams.w;
    v.Position += (dot(v.Tangent, v.Tangent) > 0.5 ? v.Tangent : v.Normal) * width * (1.0 - v.Extra.z);
}

@fragment
vec4 Frag() { return ApplyFog(vec4(RimLight(), 1.0), vPosition); }
