// The plain background of a camera without a sky.

uniform vec4 backgroundColor;

#ifdef VERTEX
void main() { gl_Position = vec4(inPosition.xy, 1.0, 1.0); }
#else
void main() { outColor = backgroundColor; }
#endif
