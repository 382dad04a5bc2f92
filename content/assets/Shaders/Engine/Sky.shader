// A gradient sky with the sun in it. Thicker air lifts the haze higher and warms it around the sun.
@kind screen
@property color _SkyTint = 0.25 0.42 0.6 1
@property color _GroundColor = 0.16 0.16 0.22 1
@property float _Exposure = 1
@property float _AtmosphereThickness = 0.75

@fragment
vec4 Frag() {
    vec3 ray = ViewRay();
    float towardsSun = max(dot(ray, uSunDirection), 1e-4);
    float haze = exp(-max(ray.y, 0.0) * 3.2 / max(_AtmosphereThickness, 0.05));

    vec3 horizon = _SkyTint.rgb * 1.9 + uSunColor * _AtmosphereThickness * (0.08 + 0.3 * pow(towardsSun, 4.0));
    vec3 color = mix(_SkyTint.rgb, horizon, haze);
    color += uSunColor * (0.25 * pow(towardsSun, 64.0) + 3.0 * smoothstep(0.9991, 0.9994, towardsSun));
    color = mix(_GroundColor.rgb, color, smoothstep(-0.08, 0.0, ray.y)) * _Exposure;

    // Far scenery ends in the fog's colour, so the horizon does too.
    float fog = uFogPerMetre > 0.0 ? 1.0 - smoothstep(0.0, 0.22, abs(ray.y)) : 0.0;
    return vec4(mix(color, uFogColor, fog), 1.0);
}
