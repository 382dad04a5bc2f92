// From linear light to the screen's colours, by way of bloom and grading.
@kind screen
@property texture _Source
@property texture _Bloom
@property float _BloomIntensity = 0
@property float _IsGraded = 0
@property float _Exposure = 1 // these three are factors
@property float _Contrast = 1
@property float _Saturation = 1
@property vector _ShadowTone = 0.5 0.5 0.5 0
@property vector _HighlightTone = 0.5 0.5 0.5 0
@property vector _Vignette = 0 0 0 0 // colour, intensity
@property float _KeepsAlpha = 0
@switch BLOOM = _BloomIntensity
@switch GRADED = _IsGraded
@switch KEEP_ALPHA = _KeepsAlpha

@fragment
// Colours in range come out as painted. Brighter ones keep their hue and pale towards white, like something hot.
vec3 FitToScreen(vec3 color) {
    float excess = max(MaxOf(color) - 1.0, 0.0);
    float heat = excess * excess / (excess * excess + 2.0 * excess + 14.0);
    return mix(color / (1.0 + excess), vec3(1.0), heat);
}

// Lightens or darkens the middle tones; half grey leaves them alone.
vec3 SoftLight(vec3 color, vec3 tone) { return color + (2.0 * tone - 1.0) * color * (1.0 - color); }

vec3 Grade(vec3 color) {
    color = (color - 0.46) * _Contrast + 0.46;
    float luma = Luminance(color);
    color = Saturate(mix(vec3(luma), color, _Saturation));
    color = SoftLight(color, mix(_ShadowTone.rgb, _HighlightTone.rgb, Saturate(luma)));

    vec2 fromCenter = vUv - 0.5;
    float corner = smoothstep(0.06, 0.55, dot(fromCenter, fromCenter));
    return color * mix(vec3(1.0), _Vignette.rgb, Saturate(1.6 * _Vignette.a * corner));
}

vec4 Frag() {
    vec4 source = textureLod(_Source, vUv, 0.0);
    vec3 color = source.rgb;
#ifdef BLOOM
    color += textureLod(_Bloom, vUv, 0.0).rgb * _BloomIntensity;
#endif
#ifdef GRADED
    color = Grade(LinearToSrgb(FitToScreen(color * _Exposure)));
#else
    color = LinearToSrgb(FitToScreen(color));
#endif
#ifdef KEEP_ALPHA
    // Added light leaves no alpha behind, so give each pixel at least what it needs to show its colour.
    float alpha = Saturate(max(source.a, MaxOf(color)));
    return vec4(color / max(alpha, 1e-4), alpha);
#else
    return vec4(color, 1.0);
#endif
}
