// A band of light that crosses a gold button now and then, followed by a thin glint. It lifts what is already bright,
// so that it seems to run over the metal and not over the engraving.
@kind canvas
@property color _SheenColor = 1 0.93 0.72 0.3 // alpha is the strength
@property float _Period = 3.6 // seconds from one pass to the next
@property float _SweepSeconds = 1.3
@blend alpha
@cull off

#include "Engine/Include/CanvasInk.glsl"

@fragment
float Band(float along, float halfWidth) { return 1.0 - smoothstep(0.0, halfWidth, abs(along)); }

vec4 Frag() {
    vec4 color = CanvasPicture();
    color.a *= CanvasMask();
    float centre = mix(-0.35, 1.45, smoothstep(0.0, _SweepSeconds, mod(uUnscaledTime, _Period)));
    float along = vExtra.z - 0.12 * (vExtra.w - 0.5) - centre;
    float light = Band(along, 0.13) + 0.6 * Band(along + 0.17, 0.025);
    color.rgb += _SheenColor.rgb * _SheenColor.a * light * (0.3 + MaxOf(color.rgb));
    return Saturate(color);
}
