// Everything in the interface that has no material of its own: flat colour, pictures and text.
@kind canvas
@blend alpha
@cull off

#include "Engine/Include/CanvasInk.glsl"

@fragment
vec4 Frag() { return CanvasInk(); }
