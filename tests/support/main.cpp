/*
 * Runs the registered tests once GoogleMock has taken its flags from argv.
 */
#include "support/engine_test.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  pebblor::GuardEveryTest();
  return RUN_ALL_TESTS();
}
