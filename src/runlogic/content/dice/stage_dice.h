#pragma once

#include <string_view>

#include "runlogic/board/die/die.h"
#include "runlogic/board/side.h"

namespace pebblor {

/// The turret that a `GuardDiceStage` stands in two corners.
class DieKind058 final : public Die {
 public:
  static constexpr std::string_view kName = "DieKind058";

  /// Shoots at the neighbouring cell in its direction.
  void Fire() {}  // UNBUILT

  Side direction = Side::None;
};

/// The boulder that an `ExtraDieStage` puts in the way.
class DieKind059 final : public Die {  // UNBUILT
 public:
  static constexpr std::string_view kName = "DieKind059";
};

}  // namespace pebblor
