#pragma once

#include "runlogic/rules/overlays/cell_overlay.h"

// The overlays that change the items that are thrown at their cell.

namespace pebblor {

/// The prism: turns each item into a random common kind.
class CellOverlayKind03 final : public ReactingOverlay {
 public:
  bool AcceptsPre(Ref<GameAction> action) override;
  FloatCoroutine PreReact(Ref<GameAction> action) override;
};

/// The hourglass: makes the first ordinary item timed, and is then used up.
class CellOverlayKind06 final : public ReactingOverlay {
 public:
  bool AcceptsPre(Ref<GameAction> action) override;
  FloatCoroutine PreReact(Ref<GameAction> action) override;

 private:
  void RunOut(Ref<VolleyAction> step);

  bool disabled = false;
};

/// The forge: what the die that stands here drops on it becomes a Spark.
class CellOverlayKind09 final : public ReactingOverlay {
 public:
  bool AcceptsPre(Ref<GameAction> action) override;
  FloatCoroutine PreReact(Ref<GameAction> action) override;
};

/// The tar seep: turns the first item of its kind into Tar, and is then used up.
class CellOverlayKind10 final : public ReactingOverlay {
 public:
  bool AcceptsPost(Ref<GameAction> action) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;
  std::string GetText() override;

  /// Drawn when the overlay is attached.
  StatusKind itemKind = StatusKind::None;

 private:
  void OnAttached() override;
  void TarItem(Ref<VolleyAction> step);

  bool disabled = false;
};

}  // namespace pebblor
