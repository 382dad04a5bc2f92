// Lightning along a ribbon: a jagged filament in a sheath of ink. It burns out by itself as _Progress nears 1.
@property color _BaseColor = 0.878 0.267 0.722 1 instanced
@property color _SecondaryColor = 0.22 0.91 1 1 instanced
@property color _InkColor = 0.035 0.016 0.078 0.86 instanced
@property float _Progress = 0 instanced
@property float _Alpha = 1 instanced
@property texture _ArcTex // its alpha is the glow across the ribbon
@blend alpha
@cull off
@queue 3011
@depthbias 1

#include "Tarnwick/Include/Effects.glsl"

@fragment
vec4 Frag() {
    float along = vUv.x * 13.0;
    float flicker = floor(uTime * 24.0);
    float kink = mix(Hash(vec2(along, flicker)), Hash(vec2(along + 1.0, flicker)), fract(along)) - 0.5;
    float offset = abs(2.0 * vUv.y - 1.0 - kink * Saturate(6.0 * vUv.x * (1.0 - vUv.x)));
    float width = 0.27 * (1.0 - _Progress * (0.6 + 1.2 * ValueNoise(vec2(along, 4.0))));
    float glow = texture(_ArcTex, vUv).a;

    vec4 paint = vec4(0.0);
    Lay(paint, _BaseColor.rgb, 0.5 * glow * (1.0 - _Progress));
    Lay(paint, _InkColor.rgb, _InkColor.a * Cover(1.6 * width - offset));
    Lay(paint, 1.5 * mix(_BaseColor.rgb, vColor.rgb, 0.35), Cover(width - offset));
    Lay(paint, HotOf(_SecondaryColor.rgb), Cover(0.42 * width - offset));
    return Finish(paint, _Alpha * sqrt(Saturate(vColor.a)) * Saturate(6.0 * (1.0 - _Progress)));
}
