// Depth only, as the sun sees it.

#ifdef VERTEX
void main() { gl_Position = worldToShadow * objectToWorld * vec4(inPosition, 1.0); }
#else
void main() {}
#endif
