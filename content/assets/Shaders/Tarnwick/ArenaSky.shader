// The sky over the moor: flat painted clouds that gather with the weather, the sun or the moon, and stars.
// Thicker air lifts the haze higher and warms it around the sun.
@kind screen
@property color _SkyTint = 0.25 0.42 0.6 1
@property color _GroundColor = 0.16 0.16 0.22 1
@property float _Exposure = 1
@property float _AtmosphereThickness = 0.75

#include "Engine/Include/Noise.glsl"
#include "Tarnwick/Include/Weather.glsl"

@fragment
float Stars(vec3 ray) {
    vec2 cells = 70.0 * ray.xz / (1.0 + abs(ray.y));
    float chance = Hash(cells);
    vec2 offset = fract(cells) - 0.2 - 0.6 * fract(chance * vec2(371.0, 913.0));
    return smoothstep(0.11, 0.03, length(offset)) * smoothstep(0.75, 1.0, chance);
}

vec4 Frag() {
    vec3 ray = ViewRay();
    float towardsSun = max(dot(ray, uSunDirection), 1e-4);
    float haze = exp(-max(ray.y, 0.0) * 3.2 / max(_AtmosphereThickness, 0.05));

    vec3 horizon = _SkyTint.rgb * 1.9 + uSunColor * _AtmosphereThickness * (0.08 + 0.3 * pow(towardsSun, 4.0));
    vec3 color = mix(_SkyTint.rgb * 1.4, horizon, haze) + 3.0 * Stars(ray) * Night() * Night();
    color += uSunColor * (0.25 * pow(towardsSun, 64.0) + 3.0 * smoothstep(0.9991, 0.9994, towardsSun));

    vec2 overhead = 2.2 * ray.xz / (abs(ray.y) + 0.22) - 0.02 * uTime * Downwind.xz;
    float cloud = FractalNoise(overhead) + 0.1 * Mist() + 0.22 * Rain() - 0.57;
    vec3 rim = horizon + uSunColor * mix(0.4, 0.12, max(Night(), Rain())) + 0.6 * LightningColor * Lightning();
    vec3 belly = mix(rim, _SkyTint.rgb, 0.35 + 0.45 * Rain());
    color = mix(color, mix(rim, belly, smoothstep(0.07, 0.085, cloud)), 0.9 * smoothstep(0.0, 0.015, cloud));
    color = mix(_GroundColor.rgb, color, smoothstep(-0.08, 0.0, ray.y)) * _Exposure;

    // Far scenery ends in the fog's colour, so the horizon does too.
    float fog = uFogPerMetre > 0.0 ? 1.0 - smoothstep(0.0, 0.22, abs(ray.y)) : 0.0;
    return vec4(mix(color, uFogColor, fog), 1.0);
}
