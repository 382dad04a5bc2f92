// One picture or flat colour with no mask, for graphics that cover much of the screen. A software renderer takes every
// branch of the usual shader, which makes a backdrop cost six times as much there.
@kind canvas
@blend alpha
@cull off

#include "Engine/Include/CanvasInk.glsl"

@fragment
vec4 Frag() { return CanvasPicture(); }
