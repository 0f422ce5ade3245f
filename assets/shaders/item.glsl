// An item on a cell: a white glyph painted in the item's colour, lighter towards its top, with a dark outline.
#include "surface"

#ifdef FRAGMENT
uniform float lit = 1.0;
uniform vec4 pulseColor = vec4(0.0);
uniform float pulse = 0.0;

const vec3 kInk = vec3(0.17, 0.15, 0.31);
const float kRoomForOutline = 1.16;
const float kOutlineWidth = 0.055;
const int kOutlineSamples = 12;

float Coverage(vec2 place) {
  vec2 inside = step(vec2(0.0), place) * step(place, vec2(1.0));
  return texture(mainTexture, place).a * inside.x * inside.y;
}

void main() {
  vec2 place = (uv - 0.5) * kRoomForOutline + 0.5;
  float shape = Coverage(place);
  float outline = shape;
  for (int i = 0; i < kOutlineSamples; ++i) {
    float angle = 6.2832 * float(i) / float(kOutlineSamples);
    outline = max(outline, Coverage(place + vec2(cos(angle), sin(angle)) * kOutlineWidth));
  }

  vec3 fill = mix(mix(paint.rgb, vec3(1.0), 0.3), paint.rgb * 0.92, smoothstep(0.1, 0.7, place.y));
  fill += OwnLight(vec4(fill, 1.0)) * 0.5;
  vec3 edge = mix(kInk, pulseColor.rgb, pulse / 3.0);
  vec3 shown = mix(edge, fill, shape);
  shown = mix(vec3(dot(shown, vec3(0.2))) + 0.22, shown, mix(0.2, 1.0, lit));
  outColor = vec4(shown, 1.0) * outline * paint.a;
}
#endif
