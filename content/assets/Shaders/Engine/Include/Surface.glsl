// The frame around every shader of things in the world: instancing, skinning and projection.
#include "Engine/Include/Core.glsl"

VARYING vec3 vPosition; // world space
VARYING vec3 vNormal;   // world space; normalise it again
VARYING vec3 vObjectPosition;
VARYING vec2 vUv;
VARYING vec4 vColor; // linear
VARYING vec4 vExtra;

vec3 DirectionToCamera(vec3 position) { return normalize(uCameraPosition - position); }
float ViewDepth(vec3 position) { return dot(position - uCameraPosition, uCameraForward); }

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aExtra;
layout(location = 6) in vec4 aJoints;
layout(location = 7) in vec4 aWeights;
layout(location = 8) in float aInstance; // geometry made each frame shares a draw call without being instanced

uniform sampler2D uFrameData;
uniform ivec2 uRecords; // where this draw's instance records start, and how long each is
uniform float uDepthBias;

struct Vertex {
    vec3 Position; // world space, like the next two
    vec3 Normal;
    vec3 Tangent;  // zero when the mesh has none
    vec2 Uv;
    vec4 Color;
    vec4 Extra;
    mat4x3 ToWorld; // ToWorld[3] is the origin of an unskinned object
};

void Vert(inout Vertex v);

vec4 FetchData(int at) { return texelFetch(uFrameData, ivec2(at & 1023, at >> 10), 0); }
mat3x4 FetchRows(int at) { return mat3x4(FetchData(at), FetchData(at + 1), FetchData(at + 2)); }

Vertex ReadVertex(int record) {
    Vertex v;
    v.Color = vec4(SrgbToLinear(aColor.rgb), aColor.a);
#if BONES_PER_VERTEX > 0
    ivec4 bones = int(FetchData(record + 3).x) + 3 * ivec4(aJoints);
    mat3x4 rows = FetchRows(bones.x) * aWeights.x + FetchRows(bones.y) * aWeights.y;
#if BONES_PER_VERTEX > 2
    rows += FetchRows(bones.z) * aWeights.z + FetchRows(bones.w) * aWeights.w;
#endif
    v.ToWorld = transpose(rows);
    v.Normal = SafeNormalize(mat3(v.ToWorld) * aNormal);
#else
    v.ToWorld = transpose(FetchRows(record));
    v.Color *= FetchData(record + 3);
    // Cofactors keep normals square to a surface that is scaled unevenly.
    mat3 axes = mat3(v.ToWorld);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    v.Normal = SafeNormalize(cofactors * aNormal) * (dot(axes[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
#endif
    v.Position = v.ToWorld * vec4(aPosition, 1.0);
    v.Tangent = SafeNormalize(mat3(v.ToWorld) * aTangent.xyz);
    v.Uv = aUv;
    v.Extra = aExtra;
    return v;
}

void main() {
    int record = uRecords.x + (gl_InstanceID + int(aInstance)) * uRecords.y;
    LOAD_INSTANCED_VALUES(record + 4)
    Vertex v = ReadVertex(record);
#ifdef HAS_VERT
    Vert(v);
#endif
    vPosition = v.Position;
    vNormal = v.Normal;
    vObjectPosition = aPosition;
    vUv = v.Uv;
    vColor = v.Color;
    vExtra = v.Extra;

    gl_Position = uViewProjection * vec4(v.Position, 1.0);
#ifdef SHADOW_PASS
    // A caster nearer the sun than the map reaches is flattened on to it rather than lost.
    gl_Position.z = max(gl_Position.z, -1.0);
#else
    gl_Position.z -= 2.0 * uNearClip * uDepthBias / max(gl_Position.w, 1.0);
#endif
}

#else

layout(location = 0) out vec4 oColor;

vec4 Frag();

void main() {
#ifdef HAS_FRAG
    oColor = PrepareForBlend(Frag());
#endif
}

#endif
