// What the lit and unlit shaders share: the standard properties and the vertex stage.

uniform vec4 color = vec4(1.0);
uniform vec4 tint = vec4(1.0);
uniform vec4 emission = vec4(0.0);
uniform sampler2D mainTexture;
uniform sampler2D previousTexture;
uniform float blend = 1.0;
uniform float brightness = 1.0;
uniform float opacity = 1.0;
uniform float glow = 1.0;

VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec2 uv;
VARYING vec4 paint;

#ifdef VERTEX
void main() {
  worldPosition = (objectToWorld * vec4(inPosition, 1.0)).xyz;
  mat3 axes = mat3(objectToWorld);
  worldNormal = axes * (inNormal / (vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])) + 1e-12));
  uv = inUv;
  paint = inColor * color * tint * vec4(vec3(brightness), opacity);
  gl_Position = worldToClip * vec4(worldPosition, 1.0);
}
#else
vec4 SurfaceColor() {
  vec4 texel = vec4(1.0);
#ifdef TEXTURED
  texel = texture(mainTexture, uv);
  if (blend < 1.0) texel = mix(texture(previousTexture, uv), texel, blend);
#endif
#ifdef OPAQUE
  if (paint.a <= Dither(gl_FragCoord.xy)) discard;
  // The plain colour shows where the picture is transparent.
  return vec4((texel.rgb + 1.0 - texel.a) * paint.rgb, 1.0);
#else
  return texel * Premultiplied(paint);
#endif
}

vec3 OwnLight(vec4 surface) { return emission.rgb * surface.a + (surface.rgb * 0.18 + 0.04 * surface.a) * (glow - 1.0); }
#endif
