// The light on the ground, the water and what grows there. It is softer than that on creatures, to stay behind them.
#include "Tarnwick/Include/Environment.glsl"
#include "Tarnwick/Include/Tones.glsl"

#ifdef FRAGMENT

// Uneven paint, warm here and cool there, which darkens and deepens in the rain. `brush` is the pixel's `Brushwork`.
vec3 Weathered(vec3 albedo, vec4 brush) {
    albedo *= 1.0 + brush.r * vec3(0.2, 0.1, -0.08) + brush.a * vec3(-0.06, 0.05, 0.16);
    return albedo * mix(vec3(1.0), vec3(0.42, 0.56, 0.66) + 0.55 * albedo, Wetness());
}

// The shade of the leaves overhead, broken by flecks of sun that swell and shrink with the wind.
vec3 CanopyShade(vec4 brush) {
    float stir = abs(fract(0.25 * uTime + 2.0 * brush.b) - 0.5) - 0.25;
    float gap = brush.g + stir * brush.a * (0.5 + Wind()) + 0.12 - 0.2 * vCanopy;
    vec3 dapple = mix(vec3(0.68, 0.8, 0.95), vec3(1.5, 1.36, 1.05), smoothstep(-0.015, 0.025, gap));
    return mix(vec3(1.0), dapple, vCanopy * (1.0 - 0.6 * Rain()));
}

// `sun` is 0 in a cast shadow.
vec3 SceneryLight(vec3 normal, float sun, vec4 brush) {
    float facing = dot(normal, uSunDirection);
    float lit = smoothstep(0.0, 0.3, facing) * mix(sun, 1.0, 0.45 * Rain());
    // Slopes are told from level ground whatever the height of the sun.
    float slope = 1.0 + 0.45 * (facing - uSunDirection.y);
    vec3 daylight = mix(ShadeTone(normal), LitTone() * CanopyShade(brush) * slope, lit);
    daylight *= (1.0 + 0.25 * Night()) * (1.0 - vOcclusion * vec3(0.65, 0.55, 0.35));
    return WithLocalLight(daylight, vLocalLight) + PointLights(vPosition, normal, 0.25) * 0.6;
}

// The last step of every scenery shader. The brushwork frays the fog of war's edge, which hides its coarse cells.
vec4 FinishScenery(vec4 color, vec4 brush) {
    vec3 mist = vec3(0.36, 0.44, 0.46) * LitTone() + 0.3 * uAmbientSky + 0.15 * vLocalLight;
    float unseen = vUnseen * (1.0 + 2.2 * brush.g * max(0.77 - vUnseen, 0.0));
    return ApplyFog(vec4(ApplyFogOfWar(mix(color.rgb, mist, vMist), unseen), color.a), vPosition);
}

// Thin rings where raindrops land on standing water, one at a time in each square metre or so.
float RainRings(vec2 ground) {
    vec2 cells = mat2(0.8, 0.6, -0.6, 0.8) * ground;
    vec2 chance = fract(floor(cells) * vec2(0.618, 0.755) + floor(cells).yx * floor(cells) * vec2(0.371, 0.213));
    float age = fract(1.3 * uTime + 7.0 * chance.x + 3.0 * chance.y);
    float radius = length(fract(cells) - 0.3 - 0.4 * chance);
    return Saturate(1.3 - 45.0 * abs(radius - 0.28 * age)) * (1.0 - age) * Rain();
}

#endif
