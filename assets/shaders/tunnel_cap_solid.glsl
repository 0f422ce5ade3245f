#define CAP
#include "tunnel"
