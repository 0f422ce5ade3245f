#define CURVED
#include "tunnel"
