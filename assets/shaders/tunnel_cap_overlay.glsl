#define CAP
#define CURVED
#include "tunnel"
