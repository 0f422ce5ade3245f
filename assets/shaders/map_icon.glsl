// An icon of the run map, which can pulse with a halo.
#include "surface"

uniform vec4 glowColor = vec4(0.0, 0.0, 0.0, 1.0);
uniform float glowPace = 0.0;
uniform float glowStrength = 0.0;
uniform float glowWidth = 0.0;

#ifdef FRAGMENT
void main() {
  float halo = 0.0;
#ifdef TEXTURED
  for (int i = 0; i < 8; ++i) {
    float angle = float(i) * 0.7854;
    halo += texture(mainTexture, uv + glowWidth * vec2(cos(angle), sin(angle))).a / 8.0;
  }
#endif
  float pulse = glowStrength * (0.6 + 0.4 * sin(eye.w * glowPace));
  outColor = SurfaceColor() + vec4(glowColor.rgb, 0.0) * halo * pulse;
}
#endif
