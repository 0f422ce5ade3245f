// The triangles of a draw list. GLYPHS reads the texture as a distance field.

// How far a glyph's field changes from one of its texels to the next: it spans nought to one over 16 texels, eight to
// each side of the outline.
#define FIELD_PER_TEXEL (1.0 / 16.0)

uniform sampler2D mainTexture;
uniform vec4 clipRect;  // The lowest corner, then the highest.

VARYING vec2 place;
VARYING vec2 uv;
VARYING vec4 paint;
VARYING float weight;

#ifdef VERTEX
void main() {
  place = inPosition.xy;
  uv = inUv;
  paint = inColor;
  weight = inNormal.x;
  gl_Position = worldToClip * objectToWorld * vec4(place, 0.0, 1.0);
}
#else
void main() {
  vec4 texel = vec4(1.0);
#ifdef TEXTURED
  texel = texture(mainTexture, uv);
#endif
#ifdef GLYPHS
  // How far the field moves from one pixel to the next, from how many of its texels a pixel spans. The field's own
  // slope between neighbouring pixels vanishes along the middle of a stroke, and small letters lost their stems there.
  vec2 texels = fwidth(uv * vec2(textureSize(mainTexture, 0)));
  float perPixel = max(0.5 * (texels.x + texels.y) * FIELD_PER_TEXEL, 1e-4);
  texel = vec4(clamp((texel.a - 0.5 + weight) / perPixel + 0.5, 0.0, 1.0));
#endif
  vec2 inside = step(clipRect.xy, place) * step(place, clipRect.zw);
  outColor = texel * Premultiplied(paint) * (inside.x * inside.y);
}
#endif
