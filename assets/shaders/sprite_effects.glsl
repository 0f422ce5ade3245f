// The sprite effects of the showcases. Each is switched on by a macro of its own, so they can be mixed.
#include "surface"

uniform float tintFade = 1.0, contrast = 1.0, visibility = 1.0, stripesFade = 1.0, stripesSpeed = 1.0;
uniform float waveFade = 1.0, waveSpeed = 3.0, squash = 1.0, slideOffset = 0.0, pixelateFade = 1.0, pixelateSize = 0.5;
uniform float dissolveFade = 1.0, sweepFade = 5.0, spiralFade = 23.0, radialFade = 4.0;
uniform float bend = 0.0, startX = 0.0, windSpread = 0.0, windSpeed = 0.0, windLeast = 0.0, windMost = 0.0;
uniform float normalStrength = 0.0;
/// A glint that alternates between two values of x; y is where it rests.
uniform vec4 blink = vec4(0.1, 0.1, 0.0, 0.0);
uniform sampler2D normalMap;

#ifdef FRAGMENT
vec2 Displaced(vec2 at) {
#ifdef ENABLEWAVE_ON
  at.x += 0.06 * waveFade * sin(at.y * 12.0 + eye.w * waveSpeed);
#endif
#ifdef ENABLESQUASH_ON
  at.y = 1.0 - (1.0 - at.y) * squash;
#endif
#ifdef ENABLESLIDE_ON
  at.x -= slideOffset;
#endif
#ifdef ENABLEPIXELATE_ON
  float cells = mix(48.0, 8.0, pixelateSize);
  at = mix(at, (floor(at * cells) + 0.5) / cells, pixelateFade);
#endif
#ifdef ENABLEBEND_ON
  float gust = mix(windLeast, windMost, 0.5 + 0.5 * sin(eye.w * windSpeed + startX / max(windSpread, 0.01)));
  at.x += (0.3 * bend + 0.08 * gust) * (1.0 - at.y) * (1.0 - at.y);
#endif
  return at;
}

vec3 Recolored(vec3 rgb) {
#ifdef ENABLETINT_ON
  rgb = mix(rgb, rgb * vec3(1.0, 0.45, 0.35), tintFade);
#endif
#ifdef ENABLECONTRAST_ON
  rgb = clamp((rgb - 0.5) * contrast + 0.5, 0.0, 1.0);
#endif
#ifdef ENABLEBLINK_ON
  rgb *= 1.0 + 4.0 * (blink.x - blink.y);
#endif
#ifdef ENABLESTRIPES_ON
  rgb += 0.35 * stripesFade * step(0.5, fract(uv.y * 10.0 + eye.w * stripesSpeed));
#endif
#ifdef LIT
  float relief = mix(1.0, texture(normalMap, uv).g, normalStrength);
  rgb *= 0.35 + relief * pointColor[0].rgb * clamp(1.0 - distance(worldPosition, pointPosition[0].xyz) / max(pointPosition[0].w, 0.01), 0.0, 1.0);
#endif
  return rgb;
}

float Coverage() {
  float shown = 1.0;
  vec2 fromCentre = uv - 0.5;
#ifdef ENABLEGHOST_ON
  shown *= mix(0.15, 1.0, visibility);
#endif
#ifdef ENABLEDISSOLVE_ON
  shown *= step(Dither(floor(uv * 40.0)), dissolveFade);
#endif
#ifdef ENABLESWEEP_ON
  shown *= clamp(sweepFade - uv.x * 4.0, 0.0, 1.0);
#endif
#ifdef ENABLESPIRAL_ON
  shown *= step(8.2 + atan(fromCentre.y, fromCentre.x) + length(fromCentre) * 16.0, spiralFade);
#endif
#ifdef ENABLERADIAL_ON
  shown *= clamp(radialFade + 2.0 - length(fromCentre) * 7.0, 0.0, 1.0);
#endif
  return shown;
}

void main() {
  vec2 at = Displaced(uv);
  vec4 texel = texture(mainTexture, at) * float(at == clamp(at, 0.0, 1.0));
  vec3 rgb = Recolored(texel.rgb / max(texel.a, 1e-4) * paint.rgb);
  vec4 surface = Premultiplied(vec4(rgb, texel.a * paint.a * Coverage()));
  outColor = vec4(surface.rgb + OwnLight(surface), surface.a);
}
#endif
