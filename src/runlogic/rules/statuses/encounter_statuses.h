#pragma once

#include <utility>

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "runlogic/rules/statuses/status_effect.h"

// The statuses that act on the encounter itself, and those that are only an entry in the list.

namespace pebblor {

class Die;

/// Shows its text and does nothing else.
class PlainStatus final : public StatusEffect {};
/// Shown by the die kinds that have a special state, for as long as they are in it.
class DieKindFlagStatus final : public StatusEffect {};
/// Shown by the lineup while the next throw counts as the first, or as the last.
class LineupFirstFlagStatus final : public StatusEffect {};
class LineupSecondFlagStatus final : public StatusEffect {};

/// An entry that lasts for the rest of the turn.
class TurnFlagStatus final : public StatusEffect {
 public:
  void OnTurnStarted() override { RemoveSelf(); }
};

/// Takes the player's consumables away when the next turn starts.
class ClearSpriteObjectsStatus final : public StatusEffect {
 public:
  void OnTurnStarted() override;
};

/// Draws the pay of an ordinary fight from a range.
class EncounterCoinRollStatus final : public StatusEffect {
 public:
  void ApplyParameters(const std::string& parameters) override;
  void OnSettled() override;
  std::string Description() override;

  int minimum = 0;
  int maximum = 0;
};

/// Each stack raises the targets of counter goals by one.
class EncounterTotalStatus final : public StatusEffect {
 public:
  void OnSettled() override { OnStackAdded(); }
  void OnStackAdded() override;
  std::string Description() override { return DescriptionWithStacks(); }
};

/// Each stack raises the cost of a turn over the limit by one.
class EncounterTallyStatus final : public StatusEffect {
 public:
  void OnSettled() override { OnStackAdded(); }
  void OnStackAdded() override;
  std::string Description() override { return DescriptionWithStacks(); }
};

/// Seals a random die at every signal of the `AuxEventHub` but the first.
class AuxSignalCommandStatus final : public StatusEffect {
 public:
  void OnSettled() override;
  void OnRemoved() override;

 private:
  void OnSignal();

  bool subscribed = false;
  bool armed = false;
};

/// Takes the upgrades from the dice of the third category while it lasts.
class UpgradeSuppressionStatus final : public StatusEffect {
 public:
  void OnSettled() override;
  void OnRemoved() override;

 private:
  /// The upgrade that each die had when it was taken. Lifting the suppression alone would hand paired dice the first
  /// upgrade and leave the others with none, so a die that the player had upgraded would lose its choice for good.
  List<std::pair<Ref<Die>, int>> takenLevels;
};

}  // namespace pebblor
