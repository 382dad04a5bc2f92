// The soft shade that seats a creature on the ground.
@property color _BaseColor = 0.05 0.04 0.12 0.5
@property float _InstanceAlpha = 1 instanced
@global float _QuarnContactShadowScale = 1 // counts only while the next is 1
@global float _QuarnContactShadowSet = 0
@blend alpha
@cull off
@queue 2940
@depthbias 0.15

#include "Engine/Include/Fog.glsl"

@fragment
vec4 Frag() {
    float shade = 1.0 - smoothstep(0.25, 1.0, length(2.0 * vUv - 1.0));
    float strength = mix(1.0, _QuarnContactShadowScale, _QuarnContactShadowSet) * _InstanceAlpha;
    return ApplyFog(vec4(_BaseColor.rgb, _BaseColor.a * shade * strength), vPosition);
}
