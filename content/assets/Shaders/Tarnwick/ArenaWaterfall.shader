// Falling water and the froth below it. A vertex's uv is metres across the stream and along it; its extras say how
// white the water runs (y) and how much of it has frayed away (w).
@property color _WaterColor = 0.26 0.66 0.74 1
@property color _FoamColor = 0.86 0.96 1 1
@property float _Speed = 2.4
@blend alpha
@cull off
@queue 2920

#include "Engine/Include/Noise.glsl"
#include "Tarnwick/Include/Scenery.glsl"

@vertex
void Vert(inout Vertex v) { Survey(v); }

@fragment
vec4 Frag() {
    vec2 flow = vec2(vUv.x, vUv.y - _Speed * uTime);
    float streaks = 0.6 * ValueNoise(flow * vec2(5.0, 0.9)) + 0.4 * ValueNoise(flow * vec2(9.0, 2.4));
    float white = smoothstep(0.0, 0.05, streaks + 0.55 * vExtra.y - 0.8);
    float pale = smoothstep(0.0, 0.04, streaks + 0.5 * vExtra.y - 0.6);
    vec3 water = _WaterColor.rgb * (0.65 + 0.35 * smoothstep(0.33, 0.37, streaks));
    vec3 color = mix(water, _FoamColor.rgb, 0.3 * pale + 0.7 * white);
    float cover = smoothstep(0.0, 0.06, streaks - vExtra.w);
    vec3 up = vec3(0.0, 1.0, 0.0);
    color *= SceneryLight(up, SunShadow(vPosition, up), EvenPaint) + vec3(0.05, 0.4, 0.35) * Bioluminescence();
    return FinishScenery(vec4(color, cover), EvenPaint);
}
