// The tunnel between planets. CAP draws its ends, which show only the far colour, and CURVED lets it wind.
// LAYERS_1 to LAYERS_4 count the pictures on its walls, which are added up unless MULTIPLY_LAYERS is defined.

uniform sampler2D picture0, picture1, picture2, picture3;
uniform vec4 layer0, layer1, layer2, layer3;  // Scroll along and around, scale, and sharpness as an exponent.
uniform vec4 layerWeights;
uniform vec4 wallLayout;  // Where the walls have faded away, then the repeats along and around.
uniform vec4 bend;        // Its width and height, its rate, and the tunnel's reach to either side.
uniform vec4 layerTint;
uniform vec4 farColor;    // Its alpha fades the whole tunnel.
uniform float fadeStart;
uniform float twist;
uniform float seeThrough;

VARYING vec2 uv;
VARYING float along;

#ifdef VERTEX
void main() {
  vec3 position = inPosition;
  along = position.z * bend.w;
  uv = vec2(inUv.x * wallLayout.y, (inUv.y + inUv.x * twist) * wallLayout.z);
#ifdef CURVED
  float phase = along * bend.z + layer0.x;
  position.xy += bend.xy * abs(along) * vec2(sin(phase), cos(phase * 0.7));
#endif
  gl_Position = worldToClip * objectToWorld * vec4(position, 1.0);
}
#else
vec3 AddLayer(vec3 sum, sampler2D picture, vec4 layer, float weight) {
  vec3 texel = pow(max(texture(picture, vec2(uv.x * layer.z, uv.y) + layer.xy).rgb, 1e-4), vec3(layer.w));
#ifdef MULTIPLY_LAYERS
  return sum * mix(vec3(1.0), texel, weight);
#else
  return sum + texel * weight;
#endif
}

vec3 Walls() {
#ifdef MULTIPLY_LAYERS
  vec3 sum = vec3(2.0);
#else
  vec3 sum = vec3(0.0);
#endif
  sum = AddLayer(sum, picture0, layer0, layerWeights.x);
#ifndef LAYERS_1
  sum = AddLayer(sum, picture1, layer1, layerWeights.y);
#endif
#if defined(LAYERS_3) || defined(LAYERS_4)
  sum = AddLayer(sum, picture2, layer2, layerWeights.z);
#endif
#ifdef LAYERS_4
  sum = AddLayer(sum, picture3, layer3, layerWeights.w);
#endif
  return sum * layerTint.rgb;
}

void main() {
  vec4 color = vec4(farColor.rgb, 1.0);
#ifndef CAP
  vec3 walls = Walls();
  float cover = mix(1.0, min(max(walls.r, max(walls.g, walls.b)), 1.0), seeThrough);
  color = mix(vec4(walls, cover), color, clamp((abs(along) - fadeStart) / max(wallLayout.x - fadeStart, 1e-3), 0.0, 1.0));
#endif
  outColor = color * farColor.a;
#ifdef OPAQUE
  if (outColor.a <= Dither(gl_FragCoord.xy)) discard;
  outColor /= outColor.a;
#endif
}
#endif
