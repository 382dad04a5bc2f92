// A wave front at the rim of its quad, with streaks behind it. It thins and breaks up as it spreads.
@property color _BaseColor = 0.482 0.247 0.894 1 instanced
@property float _Progress = 0 instanced
@property float _RingThickness = 0.2 instanced // at the start, as a share of the radius
@blend alpha
@cull off
@queue 3002
@depthbias 0.4

#include "Tarnwick/Include/Effects.glsl"

@fragment
vec4 Frag() {
    vec2 p = Centered();
    float r = length(p);
    vec2 outwards = p / max(r, 1e-3);
    float load = ValueNoise(outwards * 1.8 + 20.0);
    float streaks = ValueNoise(Turned(outwards, 1.3 * r) * 9.0 + 40.0);
    float inwards = 0.98 - r;
    float spent = _Progress * _Progress;
    float width = _RingThickness * ((1.0 - 0.7 * spent) *
        (0.12 + 0.75 * load + 0.5 * streaks * (1.0 - spent)) - 0.16 * spent * spent);

    vec4 paint = vec4(0.0);
    Lay(paint, _BaseColor.rgb, 0.4 * MaxOf(_BaseColor.rgb) * Saturate(1.0 - inwards / (3.0 * width + 1e-3)) *
        step(0.0, width));
    Lay(paint, 1.1 * _BaseColor.rgb, Cover(width - inwards));
    Lay(paint, HotOf(_BaseColor.rgb), Cover(0.3 * width - inwards) * (1.0 - spent));
    return Finish(paint * Cover(inwards), _BaseColor.a * (0.55 + 0.45 * smoothstep(0.0, 0.3, MaxOf(_BaseColor.rgb))));
}
