#pragma once

#include "runlogic/content/items/gear/standard_gear.h"

namespace pebblor {

/// Drops a common item wherever its die moves to.
class ProjectileEchoGear final : public StandardGear {
 public:
  /// For a scripted lesson: the next two items are an Ember and a Dew.
  void Prime();

  bool Accepts(Ref<GameAction> action) override;
  bool AcceptsProjectile(Ref<ProjectileAction> move) override;
  void OnAsked(Ref<GameAction> action) override;

 private:
  bool DefersInMainPhase(Ref<GameAction> action) override { return Accepts(action); }
  bool StillHolds(Ref<GameAction>) override { return true; }
  void OnOther(Ref<GameAction> action, Ref<GameAction> step) override;

  List<StatusKind> kinds;
};

}  // namespace pebblor
