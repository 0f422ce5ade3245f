#include "tunnel"
