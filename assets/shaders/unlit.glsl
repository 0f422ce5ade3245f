#include "surface"

#ifdef FRAGMENT
void main() {
  vec4 surface = SurfaceColor();
  outColor = vec4(surface.rgb + OwnLight(surface), surface.a);
}
#endif
