// The river: opaque painted water with drifting streaks and a line of foam. A vertex's uv is metres downstream, and
// metres from the shore (negative on the water); its colour is the shade of whatever stands near.
@property color _ShallowColor = 0.4 0.74 0.68 1
@property color _MidColor = 0.16 0.55 0.64 1
@property color _DeepColor = 0.13 0.39 0.56 1
@property color _FoamColor = 0.8 0.93 0.98 1

#include "Engine/Include/Noise.glsl"
#include "Tarnwick/Include/Scenery.glsl"

@vertex
void Vert(inout Vertex v) { Survey(v); }

@fragment
const vec3 Up = vec3(0.0, 1.0, 0.0);
const vec3 PlanktonGlow = vec3(0.06, 0.62, 0.6);

vec4 Frag() {
    vec4 brush = Brushwork(vPosition);
    float wobble = (ValueNoise(1.3 * vPosition.xz + 0.35 * uTime) - 0.5) * (0.85 + 0.8 * Wind());
    float fromShore = -vUv.y + 0.22 * wobble;
    vec2 flow = vec2(vUv.x - 0.7 * uTime, 0.7 * (vPosition.x + vPosition.z) + 0.45 * wobble);
    float bands = ValueNoise(flow * vec2(0.3, 1.0));
    float glints = ValueNoise(flow * vec2(0.75, 3.2) + vec2(-0.3 * uTime, 31.0));

    vec3 water = mix(_ShallowColor.rgb, _MidColor.rgb, smoothstep(0.1, 1.3, fromShore));
    water = mix(water, _DeepColor.rgb, smoothstep(1.0, 4.2, fromShore + 1.6 * (bands - 0.5)));
    water *= mix(vec3(1.0), vec3(0.62, 0.72, 0.9), smoothstep(0.45, 0.9, vWaterDepth));
    // The far bank darkens the water in a wavering reflection.
    water *= mix(vec3(1.0), vec3(0.5, 0.62, 0.62), smoothstep(0.1, 0.4, vBankShadow + 0.25 * (bands - 0.5)));
    water *= 1.0 + 0.22 * smoothstep(0.58, 0.62, bands);
    float streak = smoothstep(0.77, 0.8, 0.6 * glints + 0.4 * bands + 0.07 * (Wind() - 0.2));
    water = mix(water, mix(_ShallowColor.rgb, _FoamColor.rgb, 0.3), 0.45 * streak);

    float lapping = smoothstep(0.06, 0.025, abs(fromShore - 0.6 - 0.08 * sin(1.6 * uTime + vUv.x)));
    float foam = smoothstep(0.24, 0.19, fromShore) + 0.6 * lapping * smoothstep(0.4, 0.55, bands);
    vec3 albedo = mix(water * vColor.rgb, _FoamColor.rgb, max(foam, 0.4 * RainRings(vPosition.xz)));
    vec3 color = albedo * SceneryLight(Up, SunShadow(vPosition, Up), brush);
    // At night the water shines wherever it is stirred.
    color += PlanktonGlow * Bioluminescence() * (0.55 * foam + 0.5 * streak + 0.1 * smoothstep(1.6, 0.2, fromShore));
    return FinishScenery(vec4(color, 1.0), brush);
}
