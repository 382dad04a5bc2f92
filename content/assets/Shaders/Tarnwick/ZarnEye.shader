// The champion's eyes and the flame in his lantern. At rest the painted colour leads; when Doom is ready the skin's
// over-bright eye colour takes over, and throbs.
@property color _BaseColor = 1.38 1.68 2.4 1 instanced
@property float _DoomFactor = 0 instanced
@property float _StealthFactor = 0 instanced
@queue 2490
@stencil 4 always write

#include "Engine/Include/Fog.glsl"

@fragment
vec4 Frag() {
    float facing = Saturate(dot(SafeNormalize(vNormal), DirectionToCamera(vPosition)));
    vec3 resting = vColor.rgb * (1.0 + 0.14 * _BaseColor.rgb);
    vec3 doom = _BaseColor.rgb * (1.2 + 0.25 * sin(7.0 * uTime));
    vec3 color = mix(resting, doom, _DoomFactor) * (0.8 + 0.7 * facing * facing);
    return ApplyFog(vec4(color * (1.0 - 0.5 * _StealthFactor), 1.0), vPosition);
}
