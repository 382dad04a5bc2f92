// The light on the ground, the water and what grows there. It is softer than the light on creatures, to stay behind them.
#include "Tarnwick/Include/Tones.glsl"

#ifdef FRAGMENT

vec3 SceneryLight(vec3 position, vec3 normal) {
    float facing = dot(normal, uSunDirection);
    float lit = smoothstep(0.0, 0.3, facing) * SunShadow(position, normal);
    // Slopes are told from level ground whatever the height of the sun.
    float slope = 1.0 + 0.45 * (facing - uSunDirection.y);
    return mix(ShadeTone(normal), LitTone() * slope, lit) + PointLights(position, normal, 0.25) * 0.6;
}

// The last step of every scenery shader.
vec4 FinishScenery(vec4 color, vec3 position) { return ApplyFog(color, position); }

#endif
