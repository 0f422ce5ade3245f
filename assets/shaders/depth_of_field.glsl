// Lays a blurred copy of the picture over whatever lies behind the focus.

uniform sampler2D picture;
uniform sampler2D depths;
uniform vec4 focus;    // Its distance, the strength of the blur, and the near and far planes.
uniform float radius;  // In pixels.

#ifdef VERTEX
void main() { gl_Position = vec4(inPosition.xy, 0.0, 1.0); }
#else
const int kTaps = 8;
const float kGoldenAngle = 2.39996;

void main() {
  float depth = texelFetch(depths, ivec2(gl_FragCoord.xy), 0).r;
  float away = focus.z * focus.w / mix(focus.w, focus.z, depth);
  float amount = clamp(away / focus.x - 1.0, 0.0, 1.0) * focus.y;
  float reach = max(radius * amount, 1.0);
  vec2 pixel = 1.0 / vec2(textureSize(picture, 0));
  vec3 sum = vec3(0.0);
  for (int i = 0; i < kTaps; ++i) {
    vec2 offset = vec2(cos(i * kGoldenAngle), sin(i * kGoldenAngle)) * sqrt((i + 0.5) / kTaps);
    sum += textureLod(picture, (gl_FragCoord.xy + offset * reach) * pixel, log2(reach * 0.7)).rgb;
  }
  outColor = Premultiplied(vec4(sum / kTaps, amount * 4.0));
}
#endif
