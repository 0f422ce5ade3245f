// A route of the run map: dashes that creep towards its end.
#include "surface"

uniform float dashShare = 1.0;
uniform float dashPace = 0.0;
uniform float dashesPerUnit = 70.0;

#ifdef FRAGMENT
void main() {
  // The picture runs once along the line, so the line's length is how far the world moves while u goes from 0 to 1.
  vec2 slope = vec2(dFdx(uv.x), dFdy(uv.x));
  vec2 pixels = slope / max(dot(slope, slope), 1e-12);
  float lineLength = length(dFdx(worldPosition) * pixels.x + dFdy(worldPosition) * pixels.y);

  float fromDashCentre = abs(fract(uv.x * lineLength * dashesPerUnit - eye.w * dashPace) - 0.5);
  float dash = 1.0 - smoothstep(dashShare, dashShare + 0.08, fromDashCentre);
  outColor = SurfaceColor() * dash;
}
#endif
