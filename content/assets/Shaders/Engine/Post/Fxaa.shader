// Fast approximate anti-aliasing: follow each edge to its ends, and shift the sample across it by how near the step is.
@kind screen
@property texture _Source

@fragment
const float RelativeThreshold = 0.125;
const float DarkThreshold = 0.04;
const float SubpixelAmount = 0.5;
const int SearchSteps = 7;
const float Strides[SearchSteps] = float[](1.0, 1.0, 1.5, 2.0, 2.0, 4.0, 8.0);

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
float LumaAt(vec2 offset) { return Luma(textureLod(_Source, vUv + offset * uScreen.zw, 0.0).rgb); }

// How far the edge runs one way, and how the brightness on it changes there.
vec2 FindEnd(vec2 start, vec2 direction, float edgeLuma, float threshold) {
    vec2 end = vec2(0.0);
    for (int i = 0; i < SearchSteps && abs(end.y) < threshold; ++i) {
        end.x += Strides[i];
        end.y = LumaAt(start + direction * end.x) - edgeLuma;
    }
    return end;
}

vec4 Frag() {
    vec4 color = textureLod(_Source, vUv, 0.0);
    float m = Luma(color.rgb);
    float n = LumaAt(vec2(0, 1)), s = LumaAt(vec2(0, -1)), e = LumaAt(vec2(1, 0)), w = LumaAt(vec2(-1, 0));
    float highest = max(m, max(max(n, s), max(e, w)));
    float range = highest - min(m, min(min(n, s), min(e, w)));
    if (range < max(DarkThreshold, highest * RelativeThreshold)) {
        return color;
    }

    float ne = LumaAt(vec2(1, 1)), nw = LumaAt(vec2(-1, 1)), se = LumaAt(vec2(1, -1)), sw = LumaAt(vec2(-1, -1));
    float bendUp = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float bendSideways = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool isHorizontal = bendUp >= bendSideways;
    vec2 along = isHorizontal ? vec2(1, 0) : vec2(0, 1);
    vec2 sides = isHorizontal ? vec2(n, s) : vec2(e, w);
    bool isAhead = abs(sides.x - m) >= abs(sides.y - m);
    vec2 across = isAhead ? along.yx : -along.yx;
    float other = isAhead ? sides.x : sides.y;

    float edgeLuma = 0.5 * (m + other);
    vec2 forward = FindEnd(0.5 * across, along, edgeLuma, 0.25 * abs(other - m));
    vec2 backward = FindEnd(0.5 * across, -along, edgeLuma, 0.25 * abs(other - m));
    vec2 nearer = forward.x < backward.x ? forward : backward;
    bool stepsTowardsUs = (nearer.y < 0.0) != (m < edgeLuma);
    float edgeShift = stepsTowardsUs ? 0.5 - nearer.x / (forward.x + backward.x) : 0.0;

    float surround = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float speck = smoothstep(0.0, 1.0, abs(surround - m) / range);
    return textureLod(_Source, vUv + across * max(edgeShift, speck * speck * SubpixelAmount) * uScreen.zw, 0.0);
}
