// A shot: a dark body that swirls with veins, inside a burning rim. It writes depth, so that its far side stays hidden.
@property color _CoreColor = 0.035 0.016 0.078 0.95 instanced
@property color _RimColor = 0.482 0.247 0.894 1 instanced
@property color _SecondaryColor = 0.22 0.91 1 1 instanced
@property color _DissolveEdgeColor = 0.22 0.91 1 1 instanced
@property color _BaseColor = 0.12 0.05 0.24 1 instanced // the body between its core and its rim
@property color _EmissionColor = 0 0 0 1 instanced
@property float _RimIntensity = 4.6 instanced
@property float _EdgeSharpness = 2.2 instanced
@property float _SwirlSpeed = 3.2 instanced
@property float _TailFade = 0 instanced // the share that frays away towards v = 1
@property float _Flash = 0 instanced
@property float _Dissolve = 0 instanced
@property float _Alpha = 1 instanced
@property float _IsWhirlwind = 0 instanced // a funnel, with u around it and v up
@blend alpha
@cull off
@depthwrite on
@queue 3007

#include "Tarnwick/Include/Effects.glsl"

VARYING float vNearSide; // of a whirlwind: above 0 on the wall that faces the camera

@vertex
// From above a funnel is a mere bowl, so it is pinched at the waist and leans back to show its length.
void Vert(inout Vertex v) {
    vec3 ahead = SafeNormalize(uCameraForward * vec3(1.0, 0.0, 1.0));
    vec3 outwards = (v.Position - v.ToWorld[3]) * vec3(1.0, 0.0, 1.0);
    vNearSide = -dot(outwards, ahead);
    if (_IsWhirlwind > 0.5) {
        v.Position += 0.5 * (v.Uv.y - 0.8) * outwards + (1.3 * v.Uv.y - 0.3) * ahead;
    }
}

@fragment
// Gusts that wind up the funnel, paler and further apart towards its mouth.
vec4 Whirlwind() {
    float across = Zigzag(vUv.x - 4.5 * vUv.y + 0.2 * uTime * _SwirlSpeed);
    float swell = 0.5 + 0.5 * sin(2.0 * Tau * vUv.x + 9.0 * vUv.y);
    float depth = min(across + 0.2 - vUv.y * (0.3 + 0.45 * swell), 6.0 * (1.0 - vUv.y));
    float lit = mix(0.3, 1.0, smoothstep(-0.35, 0.1, vNearSide + 0.6 * vUv.y * vUv.y * vUv.y));

    vec3 color = mix(Glow(_RimColor.rgb, _RimIntensity), 0.9 * _SecondaryColor.rgb, Cover(0.3 - across));
    color = lit * mix(color, 1.2 * HotOf(_RimColor.rgb), Cover(across - 0.9 + 0.3 * vUv.y));
    color = mix(color, _CoreColor.rgb, 0.85 * CoverPixels(1.0 - Pixels(depth)));
    if (depth < 0.0) {
        discard;
    }
    return vec4(color, _Alpha);
}

vec4 Shot() {
    vec3 local = vObjectPosition;
    vec2 swirled = Turned(local.xy, uTime * _SwirlSpeed + 2.0 * local.z);
    float flow = ValueNoise(swirled * 3.5 + vec2(local.z * 2.0 + uTime * _SwirlSpeed * 0.6, 9.0));
    float grain = ValueNoise(local.xz * 7.0 + local.y * 5.0 + 3.0);
    float whole = grain + 0.2 - 1.25 * _Dissolve;
    float tail = 1.0 + 0.01 - vUv.y - _TailFade * flow * vUv.y;

    float facing = abs(dot(SafeNormalize(vNormal), DirectionToCamera(vPosition)));
    float rimStart = 0.52 + 0.6 / _EdgeSharpness + 0.2 * (flow - 0.5);
    vec3 rim = Glow(_RimColor.rgb, _RimIntensity);
    vec3 color = mix(_BaseColor.rgb + 0.5 * _RimColor.rgb, _CoreColor.rgb, Cover(facing - rimStart - 0.13));
    color += 0.04 * _EmissionColor.rgb;
    color = mix(color, 1.3 * _SecondaryColor.rgb, Line(flow - 0.5, 0.05));
    color = mix(color, rim, Cover(rimStart - facing));
    color = mix(color, HotOf(_RimColor.rgb), max(0.6 * Cover(0.55 * rimStart - facing), 0.85 * _Flash));
    color = mix(color, 2.0 * _DissolveEdgeColor.rgb, Cover(0.16 - whole));

    if (min(whole, tail) < 0.0) {
        discard;
    }
    return vec4(color, _Alpha);
}

vec4 Frag() {
    vec4 color = _IsWhirlwind > 0.5 ? Whirlwind() : Shot();
    return ApplyFog(vec4(Undimmed(color.rgb), color.a), vPosition);
}
