// What nearly every test needs, parsed once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../../src/precompiled.h"
