// A casting circle: two rings with runes between them, around a lozenge.
@queue 3005
@depthbias 0.4
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    vec2 p = Centered();
    float r = length(p);
    float weight = 0.034 - 0.075 * Decay(0.55);
    float rings = weight - min(abs(r - 0.92), abs(r - 0.6) + 0.01);
    float lozenge = weight - 0.012 - 0.7 * abs(abs(p.x) + abs(p.y) - 0.58);
    float runes = Runes(Bearing(p), (r - 0.76) / 0.09, 12.0) * (1.0 - Decay(0.45));

    vec4 strokes = Inked(max(rings, lozenge), 0.0, Cover(rings - 0.02));
    return mix(vec4(HotOf(vColor.rgb), runes * vColor.a), strokes, Saturate(4.0 * strokes.a));
}
