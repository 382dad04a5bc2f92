// The frame around shaders that cover the whole target, at the far plane: the sky and post-processing.
#include "Engine/Include/Core.glsl"

VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vUv = 2.0 * vec2(gl_VertexID >> 1, gl_VertexID & 1);
    gl_Position = vec4(2.0 * vUv - 1.0, 1.0, 1.0);
}

#else

layout(location = 0) out vec4 oColor;

// The world direction in which this pixel looks.
vec3 ViewRay() {
    vec4 far = uInverseViewProjection * vec4(2.0 * vUv - 1.0, 0.9, 1.0);
    return normalize(far.xyz / far.w - uCameraPosition);
}

vec4 Frag();

void main() { oColor = Frag(); }

#endif
