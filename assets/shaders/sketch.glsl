// A picture on a canvas, with wavy lines as if drawn by hand.

uniform sampler2D mainTexture;
uniform vec4 clipRect;  // The lowest corner, then the highest.
uniform vec4 wobble;    // Its x and y choose the waves.

VARYING vec2 place;
VARYING vec2 uv;
VARYING vec4 paint;

#ifdef VERTEX
void main() {
  place = inPosition.xy;
  uv = inUv;
  paint = inColor;
  gl_Position = worldToClip * objectToWorld * vec4(place, 0.0, 1.0);
}
#else
void main() {
  vec4 texel = texture(mainTexture, uv + 0.003 * sin(uv.yx * 24.0 + wobble.xy * 60.0));
  vec2 inside = step(clipRect.xy, place) * step(place, clipRect.zw);
  outColor = texel * Premultiplied(paint) * (inside.x * inside.y);
}
#endif
