// A ragged veil of ink that streams from the shadow hound. u runs across it, and v from its root to its tip.
@property color _BaseColor = 0.035 0.016 0.078 1 instanced
@property color _EdgeColor = 0.482 0.247 0.894 1 instanced
@property color _RimColor = 0.482 0.247 0.894 1 instanced
@property color _DoomColor = 0.22 0.91 1 1 instanced
@property color _EmissionColor = 0.22 0.91 1 1 instanced // of the threads that light up with Doom
@property color _StealthColor = 0.3 0.62 0.66 1 instanced
@property float _DoomFactor = 0 instanced
@property float _StealthFactor = 0 instanced
@property float _PhaseOffset = 0 instanced
@property float _Alpha = 0.38 instanced
@blend alpha
@cull off

#include "Tarnwick/Include/Effects.glsl"

@vertex
void Vert(inout Vertex v) {
    float phase = 3.4 * uTime + _PhaseOffset - 5.0 * v.Uv.y;
    v.Position += (0.07 * sin(phase) * v.Normal + vec3(0.0, 0.04 * cos(0.7 * phase), 0.0)) * v.Uv.y;
}

@fragment
vec4 Frag() {
    float along = vUv.y;
    float strands = ValueNoise(vec2(vUv.x * 4.0 + 7.0 * _PhaseOffset, along * 2.2 - 1.5 * uTime));
    float depth = 1.0 - abs(2.0 * vUv.x - 1.0) - along * (0.15 + 0.85 * along) - 0.6 * along * strands;

    vec3 edge = mix(mix(_EdgeColor.rgb, _DoomColor.rgb, _DoomFactor), _StealthColor.rgb, _StealthFactor);
    float grazing = 1.0 - abs(dot(SafeNormalize(vNormal), DirectionToCamera(vPosition)));
    vec3 color = _BaseColor.rgb + 0.12 * grazing * _RimColor.rgb;
    color = mix(color, _EmissionColor.rgb, 0.6 * _DoomFactor * Line(strands - 0.5, 0.03));
    color = mix(color, 1.3 * edge, Cover(0.16 - depth));
    float alpha = 2.0 * _Alpha * Cover(depth) * smoothstep(0.0, 0.15, along) * (1.0 - 0.45 * _StealthFactor);
    return Present(vec4(color, alpha));
}
