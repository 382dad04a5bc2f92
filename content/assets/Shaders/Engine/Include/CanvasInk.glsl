// Reads what CanvasPainter.cpp puts in a vertex.
//   vParams: x the texture slot (-1 for none); y the edge of a glyph (0 for a picture); z the sharpness of that edge;
//            w 1 under a mask
//   vExtra:  xy the place in the mask; zw the place in the graphic's own rectangle, from 0 to 1

#ifdef FRAGMENT

// A little sharper than the true level: most pictures are shown smaller than they are painted.
const float CanvasMipBias = -0.5;

// The slot is the same all over a triangle, so neighbouring pixels take the same branch and derivatives hold.
vec4 CanvasTexel() {
    float slot = vParams.x;
    if (slot < -0.5) return vec4(1.0);
    if (slot < 3.5) {
        if (slot < 1.5) return slot < 0.5 ? texture(uTexture0, vUv, CanvasMipBias) : texture(uTexture1, vUv, CanvasMipBias);
        return slot < 2.5 ? texture(uTexture2, vUv, CanvasMipBias) : texture(uTexture3, vUv, CanvasMipBias);
    }
    if (slot < 5.5) return slot < 4.5 ? texture(uTexture4, vUv, CanvasMipBias) : texture(uTexture5, vUv, CanvasMipBias);
    return slot < 6.5 ? texture(uTexture6, vUv, CanvasMipBias) : texture(uTexture7, vUv, CanvasMipBias);
}

float CanvasMask() {
    if (vParams.w < 0.5) return 1.0;
    vec2 inside = step(abs(vExtra.xy - 0.5), vec2(0.5));
    return textureLod(uMask, vExtra.xy, 0.0).a * inside.x * inside.y;
}

// The tinted picture of a draw call that has only one, as all do that are not on Engine/Canvas.
vec4 CanvasPicture() { return Saturate(texture(uTexture0, vUv, CanvasMipBias) * vColor); }

// The picture or glyph, tinted and masked.
vec4 CanvasInk() {
    vec4 texel = CanvasTexel();
    if (vParams.y > 0.0) texel = vec4(1.0, 1.0, 1.0, Saturate((texel.r - vParams.y) * vParams.z + 0.5));
    return Saturate(texel * vColor) * vec4(1.0, 1.0, 1.0, CanvasMask());
}

#endif
