// The main pass keeps what is brighter than the threshold, at a quarter of the size. "Down" halves that again and
// again, and "Up" spreads each level back over the one above.
@kind screen
@property texture _Source
@property vector _Step = 0 0 0 0 // from the pixel's centre to its four taps, in uv
@property float _Threshold = 1
@property float _Scatter = 0.7

#ifdef FRAGMENT
vec3 Tap(float x, float y) { return textureLod(_Source, vUv + vec2(x, y) * _Step.xy, 0.0).rgb; }
vec3 FourTaps() { return 0.25 * (Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)); }
#endif

@fragment
vec3 Bright(vec3 color) {
    color = clamp(color, 0.0, 16.0);
    float brightness = MaxOf(color);
    float knee = 0.3 * _Threshold + 1e-4;
    float soft = clamp(brightness - _Threshold + knee, 0.0, 2.0 * knee);
    return color * max(brightness - _Threshold, soft * soft / (4.0 * knee)) / max(brightness, 1e-4);
}

vec4 Frag() {
    vec3 sum = Bright(Tap(-1.0, -1.0)) + Bright(Tap(1.0, -1.0)) + Bright(Tap(-1.0, 1.0)) + Bright(Tap(1.0, 1.0));
    return vec4(0.25 * sum, 1.0);
}

@pass Down
@fragment
vec4 Frag() { return vec4(FourTaps(), 1.0); }

@pass Up
@blend premultiplied
@fragment
vec4 Frag() { return vec4(FourTaps(), 1.0) * _Scatter; }
