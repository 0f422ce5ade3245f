#pragma once

#include "engine/core/callback.h"

namespace pebblor {

/// Whether the player may pick a die's body up, and whether it is seen. Five gates must all be open for it to be
/// interactive; the getters of the later gates include the earlier ones.
class ActorStateFlags {
 public:
  /// `hiddenChanged` is told whether the body is hidden; `changed` is called when a gate other than `inHand` is set.
  void SetCallbacks(Callback<void(bool)> hiddenChanged, Callback<void()> changed);

  void SetEnabled(bool value);
  void SetCanRollThisTurn(bool value);
  void SetUnblocked(bool value);
  void SetInLineup(bool value);
  /// Hides the body until the next turn starts.
  void SetHidden(bool value);
  /// Keeps the body hidden over turn starts. Clearing it shows the body.
  void SetKeptHidden(bool value);

  bool GetEnabled() const { return enabled; }
  bool GetCanRollThisTurn() const { return canRollThisTurn && enabled; }
  bool GetUnblocked() const { return unblocked && GetCanRollThisTurn(); }
  bool GetInLineup() const { return inLineup && GetUnblocked(); }
  bool GetKeptHidden() const { return keptHidden; }

  bool IsInteractive() const { return inHand && GetInLineup(); }
  bool IsInteractiveAndSelectable() const { return IsInteractive() && selectable; }
  bool IsHidden() const { return hidden || keptHidden; }

  bool inHand = true;  ///< Cleared when the die lands on a cell.
  bool selectable = true;
  bool removed = false;  ///< The die has left for good: its body cancels whatever it would have reacted to.

 private:
  Callback<void(bool)> onHiddenChanged;
  Callback<void()> onChanged;
  bool enabled = true;
  bool canRollThisTurn = true;
  bool unblocked = true;
  bool inLineup = true;
  bool hidden = false;
  bool keptHidden = false;
};

}  // namespace pebblor
