#pragma once

#include "runlogic/rules/statuses/status_effect.h"

// The statuses that change the items that are thrown, or throw their own when the turn ends.

namespace pebblor {

/// Dims every item that is placed, so that the player has to remember its kind.
class EffectLabelStatus final : public StatusEffect {
 public:
  bool AcceptsPost(Ref<GameAction> action) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;
  void OnRemoved() override;
};

/// For the rest of the turn ordinary items come down as a random common kind.
class RandomKindStatus final : public StatusEffect {
 public:
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  void OnTurnStarted() override { RemoveSelf(); }
};

/// A status that the next throw arms, and that ends when the queue has then run empty.
class OneChainStatus : public StatusEffect {
 public:
  void OnAdded() override;
  void OnRemoved() override;

 protected:
  bool armed = false;

 private:
  void OnQueueIdle();
};

/// What dice drop on their own cell during the next throw also falls on the facing cell.
class MirrorEffectStatus final : public OneChainStatus {
 public:
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
};

/// During the next throw every Dew comes down as an Ember.
class EffectKindSwapStatus final : public OneChainStatus {
 public:
  bool AcceptsPre(Ref<GameAction> action) override;
  FloatCoroutine PreReact(Ref<GameAction> action) override;
};

/// When this turn ends, scatters one item for each stack.
class NextTurnBoardStatus final : public KindStatus {
 public:
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
};

/// Scatters the items of its parameters at the end of every turn.
class TurnBoardEffectsStatus final : public StatusEffect {
 public:
  void ApplyParameters(const std::string& parameters) override;
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

  /// Paired by index; the surplus of the longer list is ignored.
  List<StatusKind> kinds;
  List<int> counts;
};

}  // namespace pebblor
