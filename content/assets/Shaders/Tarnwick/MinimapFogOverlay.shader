// The fog of war as a veil over the minimap: none where the champion sees, thin over what has been explored, and a
// slowly drifting murk over the rest, through which the lanes can still be made out.
@kind canvas
@property float _MapHalfExtent = 114
@property color _VeilColor = 0.035 0.025 0.085 1
@property float _ExploredAlpha = 0.36
@property float _UnexploredAlpha = 0.62
@global vector _QuarnFowParams = 0 0 0 0 // least x, least z, 1 / span; w is 0 while there is no fog
@global texture _QuarnFowTex
@blend alpha
@cull off

#include "Engine/Include/CanvasInk.glsl"

@fragment
const float Explored = 118.0 / 255.0;
const float Unexplored = 76.0 / 255.0;

vec4 Frag() {
    vec2 world = (2.0 * vExtra.zw - 1.0) * _MapHalfExtent;
    float sight = textureLod(_QuarnFowTex, (world - _QuarnFowParams.xy) * _QuarnFowParams.z, 0.0).r;

    float drift = sin(world.x * 0.07 + uUnscaledTime * 0.3 + 2.0 * sin(world.y * 0.05 - uUnscaledTime * 0.2));
    float alpha = mix(_UnexploredAlpha + 0.03 * drift, _ExploredAlpha, smoothstep(Unexplored, Explored, sight));
    alpha *= 1.0 - smoothstep(Explored, 0.95, sight);
    return vec4(_VeilColor.rgb, alpha * step(0.5, _QuarnFowParams.w) * vColor.a * CanvasMask());
}
