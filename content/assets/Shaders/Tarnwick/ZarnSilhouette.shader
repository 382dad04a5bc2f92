// The champion where something hides him. His own materials draw last of the opaque ones and mark the stencil with 4,
// so this shows neither through his own body nor twice over.
@property color _BaseColor = 0.48 0.25 0.89 0.7
@property color _RimColor = 0.22 0.91 1 0.9
@blend alpha
@queue 2950
@depthtest greater
@depthbias 0.35
@stencil 4 notequal write

#include "Tarnwick/Include/Weather.glsl"

@fragment
vec4 Frag() {
    float edge = 1.0 - Saturate(dot(SafeNormalize(vNormal), DirectionToCamera(vPosition)));
    vec4 color = mix(_BaseColor, _RimColor, smoothstep(0.35, 0.8, edge));
    return vec4(Undimmed(color.rgb), color.a);
}
