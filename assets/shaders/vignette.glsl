// Deepens the picture's corners towards night blue.

VARYING vec2 place;

#ifdef VERTEX
void main() {
  place = inPosition.xy;
  gl_Position = vec4(place, 0.0, 1.0);
}
#else
void main() { outColor = Premultiplied(vec4(0.01, 0.012, 0.05, 0.5 * smoothstep(0.45, 2.0, dot(place, place)))); }
#endif
