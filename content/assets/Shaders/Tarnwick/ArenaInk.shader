// The outline of rocks and buildings: their own back faces pushed out, and paler than a creature's so that it keeps
// its place behind them. It is a material slot, because the ink pass draws only what the game tags. It is part of the
// scenery's painting, so the switch for the creatures' ink leaves it alone.
@cull front
@queue 2100

#include "Tarnwick/Include/Tones.glsl"

@vertex
const float Pixels = 2.6; // at 1080p

void Vert(inout Vertex v) {
    float pixel = ViewDepth(v.Position) * uViewHeight / 1080.0;
    v.Position += v.Normal * (min(Pixels * pixel, 0.05) * (1.0 - v.Extra.z));
}

@fragment
vec4 Frag() { return ApplyFog(vec4(vColor.rgb * vec3(0.07, 0.055, 0.1) * LitTone(), 1.0), vPosition); }
