// The small life in the air, and the rain. From the play camera these are a few pixels across, so their soft pictures
// are filled out and strengthened until they hold their own against the painted ground.
@property color _BaseColor = 1 1 1 1
@property texture _BaseMap
@property float _Fullness = 0 // 1 takes the root of the picture's alpha
@property float _Gain = 1
@property float _Upright = 0 // 1 for a streak painted along v; particles are stretched along u
@blend alpha
@cull off

#include "Engine/Include/Fog.glsl"
#include "Tarnwick/Include/Weather.glsl"

@fragment
vec4 Frag() {
    float shape = texture(_BaseMap, mix(vUv, vUv.yx, _Upright)).a;
    vec4 color = _BaseColor * vColor;
    color.rgb *= 1.0 + 0.5 * Night() + 2.0 * Lightning();
    color.a *= mix(shape, sqrt(shape), _Fullness) * _Gain;
    return ApplyFog(color, vPosition);
}
