// The ring at the champion's feet, with a pointer towards +v. While Doom is ready it thickens, grows a second ring
// and a crown of turning flames, bold enough to be found at a glance in a crowd; it breaks into dashes while he is
// hidden.
@property color _BaseColor = 0.58 0.36 1 1 instanced
@property color _AccentColor = 0.22 0.91 1 1 instanced
@property color _DoomColor = 0.22 0.91 1 1 instanced
@property color _StealthColor = 0.3 0.62 0.66 1 instanced
@property color _InkColor = 0.035 0.016 0.078 0.44 instanced
@property float _DoomFactor = 0 instanced
@property float _StealthFactor = 0 instanced
@blend alpha
@cull off
@queue 2980
@depthbias 0.2

#include "Tarnwick/Include/Effects.glsl"

@fragment
vec4 Frag() {
    vec2 p = Centered();
    float r = length(p);
    float bearing = Bearing(p);
    float dashes = 0.2 * (Zigzag(bearing / Tau * 12.0 + 0.4 * uTime) + 0.3 - 0.7 * _StealthFactor);
    float ring = min(0.03 + 0.018 * _DoomFactor - abs(r - 0.76), min(dashes, 0.7 * (abs(bearing) - 0.36)));
    float pointer = min(0.7 * (0.97 - p.y - 1.15 * abs(p.x)), p.y - 0.76 + 0.35 * abs(p.x));
    float doom = min(0.07 * _DoomFactor - 0.03 - abs(r - 0.62),
        0.2 * (Zigzag(bearing / Tau * 3.0 - 0.7 * uTime) - 0.2));
    // Flames that lick outwards from the ring and turn against the inner one.
    float lick = Zigzag(bearing / Tau * 14.0 + 0.35 * uTime);
    float crown = min(0.1 + 0.11 * lick - (r - 0.8), r - 0.76);
    crown = min(crown, 0.7 * (abs(bearing) - 0.42)) - (1.0 - _DoomFactor);
    doom = max(doom, crown);

    vec3 color = mix(mix(_BaseColor.rgb, _DoomColor.rgb, _DoomFactor), _StealthColor.rgb, _StealthFactor);
    vec4 paint = vec4(0.0);
    Lay(paint, _InkColor.rgb, _InkColor.a * 0.7 * smoothstep(0.35, 0.76, r) * Cover(0.76 - r));
    Lay(paint, _InkColor.rgb, 1.8 * _InkColor.a * Cover(max(max(ring, doom), pointer) + 0.026));
    Lay(paint, 1.15 * color, Cover(max(ring, doom)));
    Lay(paint, HotOf(color), _DoomFactor * Cover(max(ring, doom) - 0.022));
    Lay(paint, 1.15 * mix(_AccentColor.rgb, _StealthColor.rgb, _StealthFactor), Cover(pointer));
    return Finish(paint, 1.0 - 0.25 * _StealthFactor);
}
