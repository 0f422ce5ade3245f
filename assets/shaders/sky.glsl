// Night blue with faint nebulae and twinkling stars. It is drawn on a grid across the screen, so that the nebulae,
// which are costly and smooth, are worked out only at its vertices.

uniform vec4 tint = vec4(0.75, 0.5, 1.0, 1.0);
uniform float rotation = 0.0;
uniform float exposure = 1.0;

VARYING vec3 direction;
VARYING vec3 haze;

vec3 Hash(vec3 p) {
  p = fract(p * vec3(0.1031, 0.1030, 0.0973));
  p += dot(p, p.yxz + 33.33);
  return fract((p.xxy + p.yxx) * p.zyx);
}

#ifdef VERTEX
const vec3 kDeep = vec3(0.030, 0.038, 0.115);
const vec3 kNight = vec3(0.070, 0.095, 0.240);
const vec3 kTeal = vec3(0.02, 0.11, 0.15);

vec3 Noise(vec3 p) {
  vec3 cell = floor(p);
  vec3 t = smoothstep(0.0, 1.0, p - cell);
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 8; ++i) {
    vec3 corner = vec3(i & 1, (i >> 1) & 1, i >> 2);
    vec3 share = mix(1.0 - t, t, corner);
    sum += Hash((cell + corner) * 7.0) * share.x * share.y * share.z;
  }
  return sum;
}

void main() {
  direction = mat3(clipToDirection) * vec3(inPosition.xy, 1.0);
  float turn = radians(rotation);
  direction.xz = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * direction.xz;

  vec3 p = normalize(direction);
  vec3 clouds = Noise(p * 3.1 + 20.0) * 0.56 + Noise(p * 7.3 + 40.0) * 0.29 + Noise(p * 16.7 + 60.0) * 0.15;
  vec3 dense = smoothstep(vec3(0.25, 0.45, 0.48), vec3(0.75, 0.85, 0.85), clouds);
  haze = mix(kDeep, kNight, dense.x) + mix(tint.rgb, vec3(0.5, 0.4, 1.0), 0.5) * 0.19 * dense.y + kTeal * dense.z;
  gl_Position = vec4(inPosition.xy, 1.0, 1.0);
}
#else
// At most one star in each square of a grid on the sky.
vec3 Stars(vec2 place, float side, float squares, float share, float radius) {
  vec2 square = floor(place * squares);
  vec3 luck = Hash(vec3(square, side + squares));
  vec2 offset = place * squares - square - 0.2 - luck.xy * 0.6;
  float magnitude = max(1.0 - luck.z / share, 0.0);
  // Towards the cube's corners a round star would look drawn out.
  float outwards = dot(offset, place);
  float slant = 1.0 + dot(place, place);
  float away = sqrt(max(dot(offset, offset) - outwards * outwards / slant, 0.0) / slant);
  float core = max(1.0 - away / (radius * (0.5 + 0.5 * magnitude)), 0.0);
  float twinkle = 0.7 + 0.6 * abs(fract(eye.w * (0.1 + 0.3 * luck.x) + luck.y * 9.0) - 0.5);
  return mix(vec3(0.7, 0.82, 1.0), vec3(1.0, 0.9, 0.68), luck.x) * (core * core * magnitude * twinkle);
}

void main() {
  // The sky is treated as a cube round the camera.
  vec3 size = abs(direction);
  vec3 facing = size.x > max(size.y, size.z) ? direction.yzx : size.y > size.z ? direction.zxy : direction;
  vec2 place = facing.xy / abs(facing.z);
  float side = sign(facing.z) * 17.0;
  vec3 stars = Stars(place, side, 95.0, 0.2, 0.12) * 0.9 + Stars(place, side, 22.0, 0.3, 0.062) * 2.4;
  outColor = vec4((haze + stars) * exposure + (Dither(gl_FragCoord.xy) - 0.5) / 255.0, 1.0);
}
#endif
