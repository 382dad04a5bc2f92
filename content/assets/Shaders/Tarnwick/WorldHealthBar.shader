// An enemy's health bar, on a quad 1.82 by 0.27. An elite's has pointed ends.
@property float _Fill = 1 instanced
@property float _DrainFill = 1 instanced  // where the health just lost ends
@property float _ShieldFill = 0 instanced // a length, after the health
@property float _SegmentCount = 4 instanced
@property float _IsElite = 0 instanced
@property color _HpColor = 0.86 0.17 0.22 1 instanced
@property color _ShieldColor = 0.49 0.91 0.98 1 instanced
@property color _BorderColor = 0.54 0.44 0.26 1 instanced
@blend alpha
@cull off
@depthtest always
@queue 3020

#include "Tarnwick/Include/Effects.glsl"

@fragment
vec4 Frag() {
    const vec2 HalfSize = vec2(0.91, 0.135);
    const vec3 Ink = vec3(0.006, 0.004, 0.012);
    vec2 p = Centered() * HalfSize;
    vec2 toEdges = HalfSize - abs(p);
    float frame = min(min(toEdges.x, toEdges.y), 0.707 * (toEdges.x + toEdges.y - mix(0.05, 0.135, _IsElite)));
    vec2 halfWell = HalfSize - vec2(mix(0.06, 0.13, _IsElite), 0.06);
    vec2 place = p / halfWell * 0.5 + 0.5;

    vec3 bar = 2.0 * Ink;
    bar = mix(bar, vec3(1.0, 0.78, 0.5), Cover(_DrainFill - place.x));
    bar = mix(bar, _HpColor.rgb, Cover(_Fill - place.x));
    // A shield that does not fit after the health covers the end of it.
    float shieldEnd = min(_Fill + _ShieldFill, 1.0);
    bar = mix(bar, _ShieldColor.rgb, Saturate(Cover(shieldEnd - place.x) - Cover(shieldEnd - _ShieldFill - place.x)));
    bar *= 0.6 + 0.55 * place.y;
    float toTick = Zigzag(place.x * _SegmentCount) * halfWell.x / _SegmentCount;
    bar = mix(bar, Ink, 0.65 * Falloff(0.004, 0.024, toTick) * step(0.02, place.x));

    vec3 color = mix(Ink, _BorderColor.rgb * (0.5 + 0.8 * vUv.y), Cover(frame - 0.02));
    float well = min(halfWell.x - abs(p.x), halfWell.y - abs(p.y));
    color = mix(color, Ink, Cover(well + 0.012));
    return vec4(Undimmed(mix(color, bar, Cover(well))), Cover(frame));
}
