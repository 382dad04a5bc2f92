// The mark on the ground under someone with an aura.
@property float _AuraStyle = 2 instanced // 0 boss, 1 fire, 2 elite, 3 champion
@property color _BaseColor = 0.96 0.79 0.27 1 instanced
@property color _SecondaryColor = 1 0.35 0.12 1 instanced
@property float _Fade = 1 instanced
@property float _Alpha = 0.94 instanced
@blend alpha
@cull off
@queue 2965
@depthbias 0.25

#include "Tarnwick/Include/Effects.glsl"

@fragment
// For each style: how many points, how long, how hooked, and how fast they turn.
const vec4 Styles[4] =
    vec4[4](vec4(8.0, 0.24, 0.0, -0.25), vec4(13.0, 0.22, 2.2, 0.7), vec4(4.0, 0.2, 0.0, 0.5), vec4(5.0, 0.2, 4.0, -0.9));

vec4 Frag() {
    vec4 style = Styles[int(clamp(_AuraStyle + 0.5, 0.0, 3.0))];
    vec2 p = Centered() / (0.7 + 0.3 * _Fade);
    float r = length(p);
    float bearing = Bearing(p);
    float toPoint = (1.0 - Zigzag((bearing + style.z * r + style.w * uTime) / Tau * style.x)) * Pi / style.x;
    float crown = min(0.73 + style.y * max(1.0 - toPoint / 0.2, 0.0) - r, r - 0.68);

    vec4 paint = vec4(0.0);
    Lay(paint, 0.35 * _BaseColor.rgb, 0.45 * smoothstep(0.15, 0.7, r) * step(r, 0.7) *
        (0.85 + 0.15 * sin(3.0 * uTime)));
    Lay(paint, 1.1 * _SecondaryColor.rgb, Runes(bearing - style.w * uTime, (r - 0.57) / 0.06, 16.0));
    Lay(paint, InkOf(_BaseColor.rgb), 0.8 * CoverPixels(Pixels(crown) + 1.2));
    Lay(paint, 1.1 * _BaseColor.rgb, Cover(crown));
    return Finish(paint, _Alpha * _Fade);
}
