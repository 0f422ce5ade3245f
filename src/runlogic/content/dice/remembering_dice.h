#pragma once

#include "runlogic/board/die/die.h"

namespace pebblor {

/// A die that starts with the faces that the last one of its kind had, until the scene changes.
class DieKind076 final : public Die {
 public:
  static void ResetStatics() {}  // UNBUILT
};

/// The same, with a face and a memory of its own.
class DieKind084 final : public Die {
 public:
  static void ResetStatics() {}  // UNBUILT
};

}  // namespace pebblor
