#pragma once

#include "runlogic/board/die/die.h"

namespace pebblor {

/// A foe that answers every throw, and that an effect can stun.
class DieKind023 final : public Die {
 public:
  void Stun(int rounds) {}  // UNBUILT
};

}  // namespace pebblor
