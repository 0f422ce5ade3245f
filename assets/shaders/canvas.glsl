// The triangles of a draw list. GLYPHS reads the texture as a distance field.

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
  float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-4);
  texel = vec4(clamp((texel.a - 0.5 + weight) / perPixel + 0.5, 0.0, 1.0));
#endif
  vec2 inside = step(clipRect.xy, place) * step(place, clipRect.zw);
  outColor = texel * Premultiplied(paint) * (inside.x * inside.y);
}
#endif
