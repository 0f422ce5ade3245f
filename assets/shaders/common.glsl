// Put before every shader. A shader file is compiled twice, once with VERTEX defined and once with FRAGMENT.
// Its uniforms take the material's values of the same name, or else their initial values.
// Textures and the colours that shaders write have premultiplied alpha; all other colours are straight.

const int kPointLights = 4;

layout(std140) uniform Frame {
  mat4 worldToClip;
  mat4 worldToShadow;
  mat4 clipToDirection;
  vec4 eye;           // w: seconds since start-up
  vec4 sunDirection;  // Towards the sun. w: the world size of a shadow texel, or 0 without shadows
  vec4 sunColor;
  vec4 pointPosition[kPointLights];  // w: range, or 0 past the last light
  vec4 pointColor[kPointLights];
};

uniform mat4 objectToWorld;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
#else
#define VARYING in
out vec4 outColor;
#endif

vec4 Premultiplied(vec4 color) { return vec4(color.rgb, 1.0) * clamp(color.a, 0.0, 1.0); }

// An even spread of values from 0 to 1 over neighbouring pixels.
float Dither(vec2 pixel) { return fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715)))); }
