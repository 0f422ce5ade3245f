// Soft, toy-like lighting: the sun wraps round edges, the night sky fills the shade with blue, and a rim of
// starlight lifts shapes off the dark.
#include "surface"

#ifdef FRAGMENT
uniform float gloss = 0.25;
uniform float rim = 0.5;
uniform float receivesShadows;
uniform sampler2DShadow shadowMap;

const vec3 kSkyLight = vec3(0.30, 0.33, 0.48);
const vec3 kGroundLight = vec3(0.17, 0.13, 0.21);
const vec3 kRimLight = vec3(0.45, 0.60, 1.0);
const float kSunShare = 0.74;
const float kWrap = 0.3;
const float kShadowSoftness = 1.6;

float Sunlit(vec3 normal) {
  if (receivesShadows * sunDirection.w == 0.0) return 1.0;
  // Looking the shadow up a little off the surface keeps it from shading itself.
  vec3 place = (worldToShadow * vec4(worldPosition + normal * sunDirection.w * 3.5, 1.0)).xyz * 0.5 + 0.5;
  place.z = min(place.z, 1.0);
  vec2 arm = vec2(1.0, 0.4) * kShadowSoftness / vec2(textureSize(shadowMap, 0));
  vec2 otherArm = vec2(-arm.y, arm.x);
  return (texture(shadowMap, place + vec3(arm, 0.0)) + texture(shadowMap, place - vec3(arm, 0.0)) +
          texture(shadowMap, place + vec3(otherArm, 0.0)) + texture(shadowMap, place - vec3(otherArm, 0.0))) / 4.0;
}

float Diffuse(vec3 normal, vec3 toLight) { return clamp((dot(normal, toLight) + kWrap) / (1.0 + kWrap), 0.0, 1.0); }

vec3 PointLight(vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < kPointLights && pointPosition[i].w > 0.0; ++i) {
    vec3 toLight = pointPosition[i].xyz - worldPosition;
    float reach = max(1.0 - length(toLight) / pointPosition[i].w, 0.0);
    sum += pointColor[i].rgb * reach * reach * Diffuse(normal, normalize(toLight));
  }
  return sum;
}

void main() {
  vec4 surface = SurfaceColor();
  vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
  vec3 toEye = normalize(eye.xyz - worldPosition);
  vec3 sun = sunColor.rgb * Diffuse(normal, sunDirection.xyz) * Sunlit(normal);
  vec3 light = sun * kSunShare + mix(kGroundLight, kSkyLight, normal.y * 0.5 + 0.5) + PointLight(normal);

  float highlight = pow(max(dot(normal, normalize(sunDirection.xyz + toEye)), 0.0), 48.0);
  float edge = 1.0 - max(dot(normal, toEye), 0.0);
  vec3 sheen = sun * highlight * gloss + kRimLight * (edge * edge * edge * edge * rim);

  // Light adds up linearly; colours are kept with a gamma of about 2.
  vec3 lit = sqrt(surface.rgb * surface.rgb * light + sheen * surface.a * surface.a * brightness);
  outColor = vec4(lit + OwnLight(surface), surface.a);
}
#endif
