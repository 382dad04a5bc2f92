// The broken ground that the Baron rises from: a black pit, with cracks that throb outwards.
@property color _CoreColor = 0.03 0.01 0.07 0.96
@property color _EdgeColor = 0.66 0.2 1 1
@property color _SecondaryColor = 0.95 0.28 0.78 1
@property float _InstanceAlpha = 1 instanced
@blend alpha
@cull off
@queue 2945
@depthbias 0.3

#include "Tarnwick/Include/Effects.glsl"

@fragment
vec4 Frag() {
    const float Cracks = 11.0;
    vec2 p = Centered();
    float r = length(p);
    float grit = ValueNoise(p * 7.0 + 40.0);
    float around = (Bearing(p) + 0.14 * (grit - 0.5)) / Tau * Cracks;
    float reach = 0.76 + 0.22 * Hash(vec2(mod(floor(around), Cracks), 8.0));
    float crack = 0.17 * (reach - r) - (1.0 - Zigzag(around)) * r * Pi / Cracks;
    float depth = max(0.56 + 0.08 * grit - r, crack);
    float throb = 0.5 + 0.5 * sin(9.0 * r - 2.6 * uTime);

    vec4 paint = vec4(0.0);
    Lay(paint, _CoreColor.rgb, 0.6 * Falloff(0.6, 0.98, r + 0.1 * grit));
    Lay(paint, _CoreColor.rgb, Cover(depth + 0.018));
    Lay(paint, mix(_EdgeColor.rgb, 1.5 * _SecondaryColor.rgb, throb * throb), Cover(depth));
    Lay(paint, 0.2 * _EdgeColor.rgb, Cover(depth - 0.028));
    Lay(paint, _CoreColor.rgb, _CoreColor.a * Cover(depth - 0.08 - 0.04 * throb));
    return Finish(paint, _InstanceAlpha);
}
