// The frame around shaders of the interface. Here every colour stays sRGB-encoded, from properties to blending.
#include "Engine/Include/Core.glsl"

VARYING vec2 vPosition; // pixels from the bottom-left corner
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vParams;
VARYING vec4 vExtra;

#ifdef VERTEX

layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aParams;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aExtra;

void main() {
    vPosition = aPosition;
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    vExtra = aExtra;
    gl_Position = vec4(2.0 * aPosition * uScreen.zw - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D uTexture0, uTexture1, uTexture2, uTexture3, uTexture4, uTexture5, uTexture6, uTexture7;
uniform sampler2D uMask;

layout(location = 0) out vec4 oColor;

vec4 Frag();

void main() { oColor = PrepareForBlend(Frag()); }

#endif
