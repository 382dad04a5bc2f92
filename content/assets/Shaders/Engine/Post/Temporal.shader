// Temporal anti-aliasing. Each frame is drawn from a slightly different spot within the pixel and blended into the
// history, which is carried along with the camera and held to the colours now around that pixel.
@kind screen
@property texture _Source
@property texture _Depth
@property texture _History
@property vector _Reproject0 // the columns of the matrix from this frame's clip space to the last one's
@property vector _Reproject1
@property vector _Reproject2
@property vector _Reproject3
@property float _HistoryWeight = 0.85
@property float _VarianceClamp = 0.85
@property float _Sharpening = 0.25

#ifdef FRAGMENT
vec4 SourceAt(int x, int y) { return textureLod(_Source, vUv + vec2(x, y) * uScreen.zw, 0.0); }
#endif

@fragment
// A Catmull-Rom filter in five taps: bilinear filtering would blur the history a little more with every frame.
vec4 SampleHistory(vec2 uv) {
    vec2 pixel = uv * uScreen.xy;
    vec2 center = floor(pixel - 0.5) + 0.5;
    vec2 t = pixel - center;
    vec2 before = t * (t * (1.0 - 0.5 * t) - 0.5);
    vec2 after = t * t * (0.5 * t - 0.5);
    vec2 inner = 1.0 - before - after;
    vec2 middle = (center + t * (0.5 + t * (2.0 - 1.5 * t)) / inner) * uScreen.zw;
    vec2 low = (center - 1.0) * uScreen.zw;
    vec2 high = (center + 2.0) * uScreen.zw;

    vec4 sum = textureLod(_History, middle, 0.0) * inner.x * inner.y;
    sum += (textureLod(_History, vec2(low.x, middle.y), 0.0) * before.x +
            textureLod(_History, vec2(high.x, middle.y), 0.0) * after.x) * inner.y;
    sum += (textureLod(_History, vec2(middle.x, low.y), 0.0) * before.y +
            textureLod(_History, vec2(middle.x, high.y), 0.0) * after.y) * inner.x;
    return sum / (inner.x + inner.y - inner.x * inner.y);
}

// Outlines move with what is in front, so take the nearest depth around the pixel.
vec2 PreviousUv() {
    float depth = textureLod(_Depth, vUv, 0.0).r;
    for (int corner = 0; corner < 4; ++corner) {
        depth = min(depth, textureLod(_Depth, vUv + (2.0 * vec2(corner & 1, corner >> 1) - 1.0) * uScreen.zw, 0.0).r);
    }
    vec4 clip = mat4(_Reproject0, _Reproject1, _Reproject2, _Reproject3) * vec4(2.0 * vec3(vUv, depth) - 1.0, 1.0);
    return 0.5 * clip.xy / clip.w + 0.5;
}

vec4 Frag() {
    vec4 current = SourceAt(0, 0);
    vec4 mean = vec4(0.0);
    vec4 meanSquare = vec4(0.0);
    for (int i = 0; i < 9; ++i) {
        vec4 color = SourceAt(i % 3 - 1, i / 3 - 1);
        mean += color / 9.0;
        meanSquare += color * color / 9.0;
    }
    vec4 spread = 1.5 * _VarianceClamp * sqrt(max(meanSquare - mean * mean, 0.0));
    vec4 low = min(mean - spread, current);
    vec4 high = max(mean + spread, current);

    vec2 previousUv = PreviousUv();
    vec4 history = SampleHistory(previousUv);
    // Whatever the camera follows stays put on the screen while the ground slides by. Where the history that moved with
    // the ground plainly does not belong, try the one that did not.
    vec4 unmoved = textureLod(_History, vUv, 0.0);
    if (distance(history, clamp(history, low, high)) > 0.1 + 2.0 * distance(unmoved, clamp(unmoved, low, high))) {
        history = unmoved;
    }
    float weight = previousUv == Saturate(previousUv) ? _HistoryWeight : 0.0;
    return mix(current, clamp(history, low, high), weight);
}

// Wins back the crispness that blending costs, least where the contrast is already high.
@pass Sharpen
@fragment
vec4 Frag() {
    vec4 m = SourceAt(0, 0), n = SourceAt(0, 1), s = SourceAt(0, -1), e = SourceAt(1, 0), w = SourceAt(-1, 0);
    vec3 low = min(m, min(min(n, s), min(e, w))).rgb;
    vec3 high = max(m, max(max(n, s), max(e, w))).rgb;
    vec3 room = sqrt(Saturate(min(low, 1.0 - high) / max(high, 1e-4)));
    vec3 detail = m.rgb - 0.25 * (n + s + e + w).rgb;
    return vec4(m.rgb + 2.0 * _Sharpening * room * detail, m.a);
}
