// A disc on the ground: a whirlpool of void, a crater, a seal, a hazard pool or a warning.
// Radii are shares of half the quad. The shape ends exactly at _EdgeRadius, and only ink lies beyond.
@property color _CoreColor = 0.035 0.016 0.078 0.92 instanced
@property color _EdgeColor = 0.482 0.247 0.894 1 instanced
@property color _SecondaryColor = 0.878 0.267 0.722 1 instanced
@property float _EdgeIntensity = 3.15 instanced
@property float _EdgeRadius = 0.985 instanced
@property float _RingRadius = 0.9 instanced // a fine second ring, with the runes just inside it
@property float _RingWidth = 0.03 instanced
@property float _RuneIntensity = 1 instanced
@property float _SwirlSpeed = 1 instanced
@property float _PullSpeed = 0.9 instanced // with no pull and no runes it is a crater
@property float _HalfAngle = 4 instanced   // radians; below Pi a warning is a wedge about +v
@property float _Alpha = 1 instanced
@property float _IsWarning = 0
@property float _IsOutline = 0 // of a warning
@property float _IsLiquid = 0
@switch WARNING = _IsWarning
@switch OUTLINE = _IsOutline
@switch LIQUID = _IsLiquid
@blend alpha
@cull off
@queue 2960
@depthbias 0.3

#include "Tarnwick/Include/Effects.glsl"
#include "Tarnwick/Include/Warning.glsl"

@fragment
vec4 Warning(vec2 p, float r) {
    float bearing = Bearing(p);
    float toSide = _HalfAngle < Pi ? r * sin(min(_HalfAngle - abs(bearing), 0.5 * Pi)) : 1.0;
    float depth = min(_EdgeRadius - r, toSide);
    vec3 edge = Glow(_EdgeColor.rgb, _EdgeIntensity);
#ifdef OUTLINE
    return WarningOutline(depth, edge);
#else
    vec4 paint = WarningFill(depth * 6.0, _CoreColor, _EdgeColor.rgb);
    float teeth = 0.09 * Zigzag((bearing + 0.3 * uTime * _SwirlSpeed) / Tau * 24.0) - 0.035 - (_RingRadius - 0.02 - r);
    float teethCover = Cover(min(teeth, _RingRadius - 0.02 - r));
    Lay(paint, _SecondaryColor.rgb, teethCover * smoothstep(0.3, 1.2, _RuneIntensity));
    LayWarningEdge(paint, depth, 0.6 * _RingWidth, edge);
    return paint;
#endif
}

vec4 Liquid(vec2 p, float r) {
    float time = uTime * _SwirlSpeed;
    float churn = ValueNoise(Turned(p, 0.25 * time + 0.9 * r) * 3.4 + 7.0);
    float ripple = ValueNoise(p * 6.5 + 2.5 * churn + 0.5 * time);
    float depth = _EdgeRadius - r;
    float level = 0.65 * churn + 0.35 * ripple + 0.3 * smoothstep(_RingRadius - 0.25, _RingRadius + 0.1, r);

    // Dark crust floats on the bright stuff, and bubbles swell and burst in it.
    vec4 paint = vec4(0.0);
    Lay(paint, _CoreColor.rgb + 0.02 * _EdgeColor.rgb, _CoreColor.a * 1.06);
    Lay(paint, 0.16 * _EdgeColor.rgb, Cover(level - 0.42));
    Lay(paint, 0.85 * _EdgeColor.rgb, Cover(level - 0.6));
    Lay(paint, mix(_SecondaryColor.rgb, HotOf(_EdgeColor.rgb), 0.5), Line(level - 0.72, 0.022));
    vec2 cell = p * 3.2;
    float chance = Hash(cell + 20.0);
    float swell = fract(0.6 * time + 9.0 * chance);
    float bubble = Falloff(0.03, 0.07, abs(length(fract(cell) - 0.5) - 0.34 * swell)) * (1.0 - swell * swell);
    Lay(paint, HotOf(_SecondaryColor.rgb), 1.5 * _RuneIntensity * bubble * step(0.45, chance) * step(0.15, depth));

    paint *= Cover(depth);
    LayWarningEdge(paint, depth, _RingWidth * (0.6 + ripple), Glow(_EdgeColor.rgb, _EdgeIntensity));
    return paint;
}

vec4 Void(vec2 p, float r) {
    float crater = 1.0 - Saturate(8.0 * (_PullSpeed + _RuneIntensity));
    vec2 outwards = p / max(r, 1e-3);
    float grit = ValueNoise(p * 9.0 + 31.0);
    float rags = ValueNoise(outwards * 4.5 + 11.0);
    float depth = _EdgeRadius - r - crater * (0.06 + 0.34 * rags + 0.08 * grit);

    // Wound up they are the currents of a whirlpool; left straight, the cracks of a crater.
    float twist = mix(3.2 * r + 1.6 * uTime * _SwirlSpeed, 0.3 * (grit - 0.5) + 0.05 * uTime * _SwirlSpeed, crater);
    float streams = ValueNoise(Turned(outwards, twist) * 2.4 + 0.9 * r + 1.2 * uTime * _PullSpeed + 5.0);
    float vein = abs(streams - 0.5);
    float veinWidth = mix(0.075, 0.1 * Saturate(1.0 - r), crater) * smoothstep(0.08, 0.35, r) *
        Saturate(6.0 * depth + crater) - 0.004;

    vec3 edge = Glow(_EdgeColor.rgb, _EdgeIntensity);
    vec4 paint = vec4(0.0);
    Lay(paint, _CoreColor.rgb, _CoreColor.a * mix(1.0, 0.55 + 0.35 * Cover(depth - 0.16), crater));
    Lay(paint, 0.16 * _EdgeColor.rgb, Cover(2.6 * veinWidth - vein) * 0.8);
    Lay(paint, mix(0.7 * _EdgeColor.rgb, edge, crater), Cover(veinWidth - vein));
    Lay(paint, 1.2 * _SecondaryColor.rgb, Cover(0.55 * veinWidth - 0.02 - vein));

    float band = (r - _RingRadius + 0.085) / 0.045;
    Lay(paint, _CoreColor.rgb, 0.8 * Saturate(_RuneIntensity) * Cover(1.7 + band));
    float runes = Runes(Bearing(p) - 0.35 * uTime * _SwirlSpeed, band, 26.0);
    Lay(paint, _SecondaryColor.rgb * (0.7 + 0.5 * _RuneIntensity), runes * _RuneIntensity);
    Lay(paint, _EdgeColor.rgb, Line(r - _RingRadius, 0.006) * (1.0 - crater));
    Lay(paint, edge, Cover(_RingWidth - depth) * (1.0 - crater));
    return paint * Cover(depth);
}

vec4 Frag() {
    vec2 p = Centered();
#if defined(WARNING)
    return Finish(Warning(p, length(p)), _Alpha);
#elif defined(LIQUID)
    return Finish(Liquid(p, length(p)), _Alpha);
#else
    return Finish(Void(p, length(p)), _Alpha);
#endif
}
