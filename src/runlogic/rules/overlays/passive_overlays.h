#pragma once

#include "runlogic/rules/overlays/cell_overlay.h"

// The overlays that never react, but restrict what may be done with their cell.

namespace pebblor {

/// The fence: bars its cell to every die without a pass.
class CellOverlayKind01 final : public CellOverlay {
 private:
  void OnAttached() override;
  void OnDetached() override;
};

/// The fog: hides its cell from consumables and random picks.
class CellOverlayKind02 final : public CellOverlay {
 public:
  bool AllowsDiePick() override { return false; }
};

/// The nameplate: keeps its cell for one kind of die, whose picture it shows.
class CellOverlayKind11 final : public CellOverlay {
 public:
  void SetDie(Ref<Die> newDie) { die = newDie; }

  Ref<Sprite> GetBadge() override;
  bool AllowsDie(Ref<Die> other) override;
  std::string GetText() override;

  Ref<Die> die;
};

}  // namespace pebblor
