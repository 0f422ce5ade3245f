#pragma once

#include "runlogic/board/die/die_categories.h"

namespace pebblor {

/// Grows during a fight: its faces turn its Embers into Ember and Moss, and those into one item of each kind.
class DieKind045 final : public DieCategory2 {
 public:
  void PromoteFirstRow();
  void PromoteSecondRow();
  /// The face that starts the first growth becomes the one that starts the second.
  void PromoteSideRow();
  /// Every face becomes Ember and Moss.
  void ResetToSecondRow();

 private:
  void Promote(std::string_view fromKey, std::string_view toKey);
};

}  // namespace pebblor
