// Subpixel morphological anti-aliasing. The main pass marks edges between pixels. "Weights" follows each edge to its
// ends, two pixels a fetch, rebuilds the straight line that the staircase stands for, and looks up what the line cuts
// off each pixel. "Blend" mixes neighbours by those areas. The engine makes both tables; SmaaTables.h says how
// they are laid out.
@kind screen
@property texture _Source
@property texture _Edges // r: on the pixel's left; g: below it
@property texture _Weights
@property texture _SearchTable
@property texture _AreaTable
@property float _Threshold = 0.1
@property float _SearchLength = 32
@property float _IsThorough = 0
@switch DIAGONALS_AND_CORNERS = _IsThorough

#ifdef FRAGMENT
vec4 Fetch(sampler2D map, ivec2 offset) {
    return texelFetch(map, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), ivec2(uScreen.xy) - 1), 0);
}
#endif

@fragment
float LumaAt(int x, int y) { return Luminance(Fetch(_Source, ivec2(x, y)).rgb); }

vec4 Frag() {
    float center = LumaAt(0, 0);
    vec2 before = vec2(LumaAt(-1, 0), LumaAt(0, -1));
    vec2 contrast = abs(center - before);
    // The eye misses an edge that lies beside a much stronger one.
    vec2 strongest = max(abs(center - vec2(LumaAt(1, 0), LumaAt(0, 1))), abs(before - vec2(LumaAt(-2, 0), LumaAt(0, -2))));
    strongest = max(strongest, contrast);
    return vec4(step(_Threshold, contrast) * step(max(strongest.x, strongest.y), 2.0 * contrast), 0.0, 0.0);
}

@pass Weights
@fragment
const float CornerRounding = 0.25;
const int DiagonalSearchLength = 8;

// Horizontal and vertical edges share their code: "along" runs with the edge, and "up" from it into this pixel.
// Gives x: the edge under that pixel, y: the crossing edge at its start.
vec2 EdgesAt(bool isVertical, int along, int up) {
    return isVertical ? Fetch(_Edges, ivec2(up, along)).rg : Fetch(_Edges, ivec2(along, up)).gr;
}

// Where a bilinear fetch weighs the pixel `near` along the edge by 3/4 and the next one that way by 1/4, and the
// row on this side of the edge by 7/8 and the row across by 1/8.
vec2 PairUv(bool isVertical, int near, int direction) {
    vec2 along = vec2(float(near) + 0.5 + 0.25 * float(direction), 0.375);
    return (floor(gl_FragCoord.xy) + (isVertical ? along.yx : along)) * uScreen.zw;
}

// x: how many more pixels the edge runs that way; y: 1 if it then turns up, -1 if down, 0 for neither or both.
vec2 FindEnd(bool isVertical, int direction) {
    const float Steps = 32.0;
    int forwards = max(direction, 0);
    for (int pair = 0; pair < int(_SearchLength) / 2; ++pair) {
        vec4 edges = textureLod(_Edges, PairUv(isVertical, (2 * pair + forwards) * direction, direction), 0.0);
        ivec2 entry = ivec2(floor((isVertical ? edges.rg : edges.gr) * Steps + 0.5));
        vec4 step = texelFetch(_SearchTable, ivec2(entry.x + forwards * (int(Steps) + 1), entry.y), 0);
        if (step.b > 0.5) {
            return vec2(float(2 * pair) + floor(step.r * 3.0 + 0.5) - 1.0, floor(step.g * 2.0 + 0.5) - 1.0);
        }
    }
    return vec2(_SearchLength, 0.0);
}

vec2 Split(float turn) { return max(vec2(turn, -turn), 0.0); }

// A crossing edge that goes on for a second pixel is a true corner, and should stay sharp.
float CornerFactor(bool isVertical, vec2 end, int direction) {
#ifdef DIAGONALS_AND_CORNERS
    float goesOn = EdgesAt(isVertical, int(end.x) * direction + max(direction, 0), end.y > 0.0 ? 1 : -2).y;
    return mix(1.0, CornerRounding, goesOn);
#else
    return 1.0;
#endif
}

vec2 StraightAreas(bool isVertical) {
    vec2 back = FindEnd(isVertical, -1);
    vec2 ahead = FindEnd(isVertical, 1);
    vec2 areas = 0.5 * texelFetch(_AreaTable, ivec2(min(vec2(back.x, ahead.x), 32.0)), 0).rg;
    return areas.x * Split(back.y) * CornerFactor(isVertical, back, -1) +
           areas.y * Split(ahead.y) * CornerFactor(isVertical, ahead, 1);
}

// How many one-pixel steps a staircase through this pixel's lower edge takes, going sideways and up or down.
int CountSteps(int sideways, int up) {
    int steps = 0;
    for (; steps < DiagonalSearchLength; ++steps) {
        ivec2 tread = ivec2(sideways, up) * steps;
        float riser = Fetch(_Edges, tread + ivec2(max(sideways, 0), min(up, 0))).r;
        if (riser * Fetch(_Edges, tread + ivec2(sideways, up)).g == 0.0) {
            break;
        }
    }
    return steps;
}

bool IsOnDiagonal() {
#ifdef DIAGONALS_AND_CORNERS
    return max(CountSteps(1, 1) + CountSteps(-1, -1), CountSteps(1, -1) + CountSteps(-1, 1)) > 2;
#else
    return false;
#endif
}

vec4 Frag() {
    vec2 edges = Fetch(_Edges, ivec2(0)).rg;
    vec4 weights = vec4(0.0);
    if (edges.g > 0.0) {
        if (IsOnDiagonal()) {
            // The true line passes anywhere between the staircase's corners: on average it cuts off a sixth either side.
            return vec4(vec2(1.0 / 6.0), 0.0, 0.0);
        }
        weights.rg = StraightAreas(false);
    }
    if (edges.r > 0.0) {
        weights.ba = StraightAreas(true);
    }
    return weights;
}

@pass Blend
@fragment
vec4 Frag() {
    vec4 own = Fetch(_Weights, ivec2(0));
    vec2 vertical = vec2(own.r, Fetch(_Weights, ivec2(0, 1)).g);
    vec2 horizontal = vec2(own.b, Fetch(_Weights, ivec2(1, 0)).a);
    bool isHorizontal = max(horizontal.x, horizontal.y) > max(vertical.x, vertical.y);
    vec2 shifts = isHorizontal ? horizontal : vertical;
    vec2 axis = (isHorizontal ? vec2(1, 0) : vec2(0, 1)) * uScreen.zw;
    return mix(textureLod(_Source, vUv - axis * shifts.x, 0.0), textureLod(_Source, vUv + axis * shifts.y, 0.0),
               shifts.y / max(shifts.x + shifts.y, 1e-5));
}
