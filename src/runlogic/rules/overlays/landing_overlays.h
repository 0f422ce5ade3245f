#pragma once

#include "runlogic/rules/overlays/cell_overlay.h"

// The overlays that answer a die that rolls onto their cell.

namespace pebblor {

class RollAction;

/// Does its work under the roll that set it off, after what the roll has queued so far.
class LandingOverlay : public ReactingOverlay {
 public:
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

 protected:
  /// Which of the rolls onto the cell count. By default the throws of ordinary dice.
  virtual bool IsSetOffBy(const RollAction& roll) const;
  /// `step` is the overlay's own running action.
  virtual void OnLanded(Ref<RollAction> roll, Ref<GameAction> step) = 0;

 private:
  void RunStep(Ref<VolleyAction> step);
};

/// The spring: a die thrown here rolls again.
class CellOverlayKind04 final : public LandingOverlay {
 private:
  void OnLanded(Ref<RollAction> roll, Ref<GameAction> step) override;
};

/// The ice: a die thrown here slides on to an empty neighbour.
class CellOverlayKind05 final : public LandingOverlay {
 private:
  void OnLanded(Ref<RollAction> roll, Ref<GameAction> step) override;
};

/// The pit: an ordinary die that rolls here is gone until the encounter ends.
class CellOverlayKind07 final : public LandingOverlay {
 private:
  bool IsSetOffBy(const RollAction& roll) const override;
  void OnLanded(Ref<RollAction> roll, Ref<GameAction> step) override;
};

/// The bullseye: any throw onto it scores points for the quota.
class CellOverlayKind08 final : public LandingOverlay {
 public:
  static constexpr int kPoints = 4;

 private:
  bool IsSetOffBy(const RollAction& roll) const override;
  void OnLanded(Ref<RollAction> roll, Ref<GameAction> step) override;
};

/// The wells: any throw onto one brings up items.
class CellOverlayKind12 final : public LandingOverlay {
 public:
  void SetEffect(StatusKind kind, int newCount);

  StatusKind effectKind = StatusKind::None;
  int count = 0;

 private:
  bool IsSetOffBy(const RollAction& roll) const override;
  void OnLanded(Ref<RollAction> roll, Ref<GameAction> step) override;
};

/// The snare: seals the first ordinary die that rolls here, and sends it back to the lineup.
class CellOverlayKind13 final : public LandingOverlay {
 private:
  bool IsSetOffBy(const RollAction& roll) const override;
  void OnLanded(Ref<RollAction> roll, Ref<GameAction> step) override;
};

}  // namespace pebblor
