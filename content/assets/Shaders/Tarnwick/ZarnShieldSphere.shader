// A bubble that is clear in the middle and patterned towards its rim.
@property float _ShieldStyle = 0 instanced // 0 the champion's wing veins, 1 plates, 2 void
@property color _RimColor = 0.482 0.247 0.894 1 instanced
@property color _SecondaryColor = 0.22 0.91 1 1 instanced
@property color _GroundColor = 0 0 0 0 instanced // where it meets the ground; clear takes the rim's colour
@property color _InteriorColor = 0.035 0.016 0.078 0.04 instanced
@property color _DissolveEdgeColor = 0.22 0.91 1 1 instanced
@property vector _HitDir = 0 0 0 0 instanced // local; w is 1 after a hit
@property float _GroundHeight = -1000 instanced
@property float _Pulse = 0 instanced // falls from 1 after a hit, as a ripple leaves the spot
@property float _Dissolve = 0 instanced
@property float _Alpha = 0.92 instanced
@blend alpha
@cull back
@queue 3001

#include "Tarnwick/Include/Effects.glsl"

@fragment
// The distance to the nearest wall of a honeycomb, up to 0.5.
float Honeycomb(vec2 p) {
    const vec2 Pitch = vec2(1.0, 1.7320508);
    vec2 a = mod(p, Pitch) - 0.5 * Pitch;
    vec2 b = mod(p + 0.5 * Pitch, Pitch) - 0.5 * Pitch;
    vec2 cell = abs(dot(a, a) < dot(b, b) ? a : b);
    return 0.5 - max(cell.x, dot(cell, 0.5 * Pitch));
}

vec4 Frag() {
    vec3 local = SafeNormalize(vObjectPosition);
    // Flattened from the bottom pole, which is underground, the sphere has no seam and keeps its angles.
    vec2 chart = local.xz / (1.05 + local.y);
    float clouds = ValueNoise(Turned(chart, 0.5 * uTime + 1.5 * local.y) * 3.5 + 14.0);
    float petals = Zigzag((Bearing(chart) + 0.6 * uTime + 1.4 * local.y) / Tau * 7.0);
    float seam = _ShieldStyle < 0.5 ? 0.35 * petals :
        (_ShieldStyle < 1.5 ? Honeycomb(chart * 3.2) : 0.8 * abs(clouds - 0.5));

    float facing = abs(dot(SafeNormalize(vNormal), DirectionToCamera(vPosition)));
    float grazing = 1.0 - facing;
    vec4 paint = vec4(0.0);
    Lay(paint, _InteriorColor.rgb, _InteriorColor.a);
    Lay(paint, _RimColor.rgb, 0.05 + 0.9 * grazing * grazing + 0.12 * _Pulse);
    Lay(paint, 1.2 * _SecondaryColor.rgb, Falloff(0.02, 0.045, seam) * (smoothstep(0.03, 0.6, grazing) + 0.4 * _Pulse));
    Lay(paint, 1.6 * _RimColor.rgb, Cover(0.36 - facing));
    Lay(paint, HotOf(_RimColor.rgb), 0.7 * Cover(0.22 - facing));

    float aboveGround = vPosition.y - _GroundHeight;
    Lay(paint, 1.4 * mix(_RimColor.rgb, _GroundColor.rgb, _GroundColor.a), Falloff(0.03, 0.25, aboveGround));
    float fromHit = distance(local, _HitDir.w > 0.5 ? SafeNormalize(_HitDir.xyz) : vec3(0.0, 1.0, 0.0));
    Lay(paint, HotOf(_SecondaryColor.rgb), Line(fromHit - 1.9 * (1.0 - _Pulse), 0.14 * _Pulse) *
        Saturate(3.0 * _Pulse));

    float whole = 0.7 * clouds + 0.15 * (1.0 - local.y) + 0.1 - 1.15 * _Dissolve;
    Lay(paint, 1.8 * _DissolveEdgeColor.rgb, Cover(0.06 - whole));
    return Finish(paint * Cover(whole), _Alpha);
}
